// The core's component types by template name.
#include "core/CoreComponents.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioSourceComponent.h"
#include "core/localization/LocalizedText.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/ComponentRegistry.h"

// Each call ties a component class to the string a template names it by; AudioSourceComponent goes
// under the shorter "AudioSource", so that string is the one to write in templates.
void RegisterCoreComponents() {
    engine::ComponentRegistry::Register<LocalizedText>("LocalizedText");
    engine::ComponentRegistry::Register<AudioSourceComponent>("AudioSource");
    engine::ComponentRegistry::Register<AudioManager>("AudioManager");
    engine::ComponentRegistry::Register<VibrationManager>("VibrationManager");
}
