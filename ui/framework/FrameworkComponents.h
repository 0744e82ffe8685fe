// Registers the screen framework's component types under the names templates
// use: "Camera", "TextTimer", "SafeAreaView", "CanvasScalerAdapter", "CanvasHelper".
#pragma once

void RegisterFrameworkComponents();
