// Registers the core's component types under the names templates use.
#pragma once

void RegisterCoreComponents();
