/*
 * Reads both attribution values from the settings at each call; nothing is cached here.
 */
#include "services/sdk/SDKConst.h"

#include "engine/storage/Settings.h"

std::string SDKConst::SDK_APPSFLYER_KEY() { return engine::Settings::GetString(kAppsFlyerKeySetting); }
std::string SDKConst::SDK_APPSFLYER_LINKID() { return engine::Settings::GetString(kAppsFlyerLinkIdSetting); }
