// The attribution callbacks: conversion data and invite links into the profile.
#include "services/sdk/SDKManager.h"

#include "core/log/LDebug.h"
#include "core/profile/LocalPlayer.h"
#include "core/util/CompositeFormat.h"
#include "services/attribution/AppsFlyerManager.h"

using Pavane::Quillet::Model::LocalPlayer;

// Both callbacks are static functions, so the wrapper holds no pointer to a hub object. Without a
// wrapper instance nothing is registered, and this call does not try again.
void SDKManager::InitAppsFlyerCallBack() {
    if (auto* appsFlyer = AppsFlyerManager::Instance())
        appsFlyer->SetCallBack(&SDKManager::AppsFlyerConversionDataCallBack, &SDKManager::AppsFlyerLinkCallBack);
}

void SDKManager::StartAFSDK(bool forNonGDPRUser, bool consented) {
    if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->StartSDK(forNonGDPRUser, consented);
}

void SDKManager::AppsFlyerConversionDataCallBack(bool normalPlayer, const std::string& referUser) {
    // If the text cannot be formatted, an empty line is logged and the result below is still
    // applied.
    LDebug::Log(Pavane::Quillet::Util::CompositeFormat::Apply("AppsFlyerConversionDataCallBack ret:{0},info:{1}",
                                                              {normalPlayer, referUser})
                    .value_or(""));
    // With no profile at this moment the result is dropped, not kept for later. referUser is only
    // logged.
    if (auto* player = LocalPlayer::Instance()) player->SetOrganic(normalPlayer);
}

void SDKManager::AppsFlyerLinkCallBack(const std::string& info) {
    // Each link replaces the one before it.
    if (auto* player = LocalPlayer::Instance()) player->AppsFlyShareLink = info;
}

// Gives the caller no link back: link text enters the profile through AppsFlyerLinkCallBack.
void SDKManager::AppsFlyerGenerateInviteLink(const std::string& userName, const std::string& userID) {
    if (auto* appsFlyer = AppsFlyerManager::Instance()) appsFlyer->GenerateInviteLink(userName, userID);
}
