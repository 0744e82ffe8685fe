// What the attribution SDK calls back: conversion data of the install and
// app-open attribution, and the answers to invite-link requests. The texts
// are JSON as the SDK received them, or error texts.
#pragma once

#include <string>

namespace platform {

class ConversionDataListener {
public:
    virtual ~ConversionDataListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class InviteLinkListener {
public:
    virtual ~InviteLinkListener() = default;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

}  // namespace platform
