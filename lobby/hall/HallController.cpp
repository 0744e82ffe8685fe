/*
 * Runs the manager's one-time start on waking, if a manager exists.
 */
#include "lobby/hall/HallController.h"

#include "lobby/hall/GameManager.h"

void HallController::OnWake() {
    if (auto* manager = Vorn3D::GameManager::Instance()) manager->Init();
}
