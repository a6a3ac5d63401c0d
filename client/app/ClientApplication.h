// The client's application: its random generator, display settings and wait cursor.
#pragma once

#include "engine/app/Application.h"

class RandomGenerator;

class ClientApplication : public PokerApplication {
public:
    ClientApplication();
    ~ClientApplication() override;

    // Application::Idle and one message step: no WM_QUIT handling, no synthetic mouse move.
    void Idle() override;
    void ShowWaitCursor() override;
    void ShowNormalCursor() override;
    std::uint32_t DrawRandom(std::uint32_t n) override;

    RandomGenerator* Generator() const { return generator_; }

protected:
    MainWindow* CreateMainWindow() override;
    GameManager* CreateGameManager() override;

private:
    RandomGenerator* generator_ = nullptr;
};
