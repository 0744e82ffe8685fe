// Registers the screen framework's component types under the names templates
// use: "Camera", "TextTimer", "SafeAreaView", "CanvasScalerAdapter",
// "CanvasHelper", "WaitingPanel", the small effects ("LightAnim",
// "BlinkingImage", "LoopEmitter", "UICurrencyCollect"), button feedback
// ("ButtonScale", "EventTriggerListener") and the framework widgets
// ("UIAdLoading", "UIToast").
#pragma once

void RegisterFrameworkComponents();
