#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Hobby2;
class Job2;

// The dialog that offers to gild a job or a hobby.
class HobbyGild : public Component
{
public:
    // The main scene's dialog.
    static HobbyGild& Instance();

    void Init(Hobby2& hobby);
    void Init(Job2& job);
    void AcceptPurchase();

private:
    bool Offer(bool gilded, const std::string& question);
    void OnPaid();

    // One of the two is set while the dialog is open.
    Ref<Hobby2> selectedHobby;
    Ref<Job2> selectedJob;
};

} // namespace heartwick
