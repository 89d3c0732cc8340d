// The first screen of a run. Its bar crawls until an interstitial has loaded, and waits while an online player has
// not yet answered the consent question.
#pragma once

#include "shell/Screen.h"

namespace game {

class Loading_Screen : public Screen {
public:
    static ScenePtr createScene() { return scene_of<Loading_Screen>(); }
    Loading_Screen();

private:
    void Enter_Effect();
    void AdLoad();
    void progress_done();
    void Start_Dots();
    void Finish();

    ProgressBar* bar;
    Label* loading;
    Label* percentage;
    int steps = 0;
    bool interstitial_ready = false;
};

}  // namespace game
