#pragma once

#include "progression/activities/Flipbook.h"

namespace heartwick
{

class Hobby2;

// The viewer above the hobbies list: the hobby started last and the skill that it raises.
class HobbyAvatar : public Component
{
public:
    // The hobby to show.
    static inline Ref<Hobby2> ActiveHobby;

    static void UpdateGildState();
    // The back key undoes the last tap on a hobby, or else leaves the panel.
    void BackButtonToggleHobby();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    Ref<Hobby2> LastToggledHobby;
    SpritePtr Idle1, Idle2;

private:
    void ShowHobby();

    Ref<Hobby2> shownHobby;
    Ref<Image> avatarImage;
    Flipbook flipbook;
};

} // namespace heartwick
