// The analytics gate's door to the push messaging it starts once the core is open.
#include "services/analytics/FirebaseManager.h"
#include "services/messaging/FirebaseMessageManager.h"

void FirebaseManager::InitMessage() { FirebaseMessageManager::Init(); }
