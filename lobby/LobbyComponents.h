// Registers the lobby's component types under the names templates use.
#pragma once

void RegisterLobbyComponents();
