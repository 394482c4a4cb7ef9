#pragma once

#include "core/Prelude.h"

#include <optional>

namespace heartwick
{

class PhoneModel;
struct GetPollResponse;

// The poll in a phone chat: the player votes for a contact, five times at most, and looks at the standings.
// The poll as the back-end last gave it is held for ten minutes, and a vote updates that copy.
class Voting : public Component
{
public:
    // Opens the vote dialog for a contact.
    void Init(const PhoneModel& contact);
    // Opens the standings.
    void ShowResults();
    void OnVoteButtonClicked();

    void Awake() override;

private:
    void FindParts();
    bool HoldsFreshPoll() const;
    void Fetch(bool forResults);
    void OnVoteResponse();
    void ShowUnavailable();
    void VoteForGirl(short contactId, bool purchased);
    void FillResults();

    DateTime lastCache;
    Ref<Label> voteCounter;
    Ref<Button> voteButton;
    std::shared_ptr<GetPollResponse> lastPollResponse;
    short girl = 0;
    Ref<Node> resultsTransform;
    // Counts the requests, so that only the last one's reply is shown.
    int request = 0;
};

} // namespace heartwick
