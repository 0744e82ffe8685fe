// Template names of the framework's components.
#include "ui/framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/effects/BlinkingImage.h"
#include "ui/effects/LightAnim.h"
#include "ui/effects/LoopEmitter.h"
#include "ui/effects/UICurrencyCollect.h"
#include "ui/fitting/CanvasHelper.h"
#include "ui/fitting/CanvasScalerAdapter.h"
#include "ui/fitting/SafeAreaView.h"
#include "ui/framework/UiCamera.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/EventTriggerListener.h"
#include "ui/widgets/TextTimer.h"
#include "ui/widgets/UIAdLoading.h"
#include "ui/widgets/UIToast.h"
#include "ui/widgets/WaitingPanel.h"

// The strings are what templates are written against, so a class can be renamed or moved freely,
// but changing a string breaks the templates that use it.
void RegisterFrameworkComponents() {
    // The one name here that differs from its class: templates say "Camera" and get a UiCamera.
    engine::ComponentRegistry::Register<UiCamera>("Camera");
    engine::ComponentRegistry::Register<TextTimer>("TextTimer");
    engine::ComponentRegistry::Register<SafeAreaView>("SafeAreaView");
    // This adapter and CanvasHelper accept no field besides "type", while SafeAreaView above also
    // takes its areas and ratios.
    engine::ComponentRegistry::Register<Framework::CanvasScalerAdapter>("CanvasScalerAdapter");
    engine::ComponentRegistry::Register<CanvasHelper>("CanvasHelper");
    engine::ComponentRegistry::Register<WaitingPanel>("WaitingPanel");
    engine::ComponentRegistry::Register<LightAnim>("LightAnim");
    engine::ComponentRegistry::Register<BlinkingImage>("BlinkingImage");
    engine::ComponentRegistry::Register<LoopEmitter>("LoopEmitter");
    // Names leave out the namespace, here and for the other namespaced types, so two classes with
    // the same short name would need different strings.
    engine::ComponentRegistry::Register<Pavane::Quillet::UI::UICurrencyCollect>("UICurrencyCollect");
    engine::ComponentRegistry::Register<ButtonScale>("ButtonScale");
    engine::ComponentRegistry::Register<EventTriggerListener>("EventTriggerListener");
    engine::ComponentRegistry::Register<Pavane::Quillet::UI::UIAdLoading>("UIAdLoading");
    engine::ComponentRegistry::Register<Pavane::Quillet::UI::Widget::UIToast>("UIToast");
}
