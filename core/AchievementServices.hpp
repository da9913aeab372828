#pragma once
// The achievements' run-wide work as the run-wide manager offers it: the push of pending progress
// to the game service and the one-time rebuild of progress from the stored statistics. Core only
// declares them; the achievements subsystem implements them and registers the implementation as
// an engine service, and LevelManager's entry points forward to it. Without one both do nothing.

class AchievementServices {
  public:
    virtual ~AchievementServices() = default;

    virtual void SendGoogleAchievements() = 0;
    virtual void InitialCheckAchievements(bool isFB) = 0;
};
