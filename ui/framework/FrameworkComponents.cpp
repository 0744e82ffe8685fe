// Template names of the framework's components.
#include "ui/framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/fitting/CanvasHelper.h"
#include "ui/fitting/CanvasScalerAdapter.h"
#include "ui/fitting/SafeAreaView.h"
#include "ui/framework/UiCamera.h"
#include "ui/widgets/TextTimer.h"

void RegisterFrameworkComponents() {
    engine::ComponentRegistry::Register<UiCamera>("Camera");
    engine::ComponentRegistry::Register<TextTimer>("TextTimer");
    engine::ComponentRegistry::Register<SafeAreaView>("SafeAreaView");
    engine::ComponentRegistry::Register<Framework::CanvasScalerAdapter>("CanvasScalerAdapter");
    engine::ComponentRegistry::Register<CanvasHelper>("CanvasHelper");
}
