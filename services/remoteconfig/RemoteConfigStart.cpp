// The analytics gate's door to the remote configuration it starts once the core is open.
#include "services/analytics/FirebaseManager.h"
#include "services/remoteconfig/FirebaseRemoteConfigManager.h"

void FirebaseManager::InitRemoteConfig() { FirebaseRemoteConfigManager::Init(); }
