/*
 * Runs the vote dialog and the standings from one held copy of the poll. Init and ShowResults show
 * that copy while it is fresh and otherwise call Fetch, whose reply replaces it and fills the view
 * that asked. The first vote is sent on the click, while later ones go through a purchase
 * confirmation. A counted vote is added to the held copy and the dialog redrawn from it, with no
 * new fetch. An empty lastPollResponse means that there is no poll to show or vote in.
 */
#include "progression/polls/Voting.h"

#include "content/backend/Records.h"
#include "content/backend/VantrelClient.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/PurchasePopups.h"
#include "progression/polls/PollRules.h"
#include "romance/models/PhoneModel.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;

constexpr double HeldSeconds = 600;
constexpr std::string_view ResultsPath = "Cellphone/Phone UI/Messenger/Vote Results";

} // namespace

void Voting::Awake()
{
    FindParts();
    voteButton->OnClick.AddListener(this, &Voting::OnVoteButtonClicked);
}

// Init needs the parts before it activates the node, so it calls this as well as Awake. Parts
// already found are kept, which makes repeated calls harmless.
void Voting::FindParts()
{
    if (!voteCounter)
        voteCounter = Find<Label>("Dialog/Counter");
    if (!voteButton)
        voteButton = Find<Button>("Dialog/Buy Button");
}

bool Voting::HoldsFreshPoll() const
{
    // The distance counts both ways, so a clock set back by more than the limit makes the copy
    // stale too.
    return lastPollResponse && std::abs((Clock::UtcNow() - lastCache).TotalSeconds()) <= HeldSeconds;
}

void Voting::Init(const PhoneModel& contact)
{
    FindParts();
    // Stays off until OnVoteResponse knows how many votes are left.
    voteButton->SetInteractable(false);
    girl = contact.Id;
    GetNode().SetActive(true);
    if (HoldsFreshPoll())
        OnVoteResponse();
    else
    {
        voteCounter->SetText(GetTranslation("phone_poll_loading", "Counting the votes..."));
        Fetch(false);
    }
}

// A failed fetch is held for nothing: the dialog says so, and the next opening asks again.
void Voting::Fetch(bool forResults)
{
    const int asked = ++request;
    VantrelClient::Instance().GetPoll(GetPollRequest{{}, PollRules::PollId},
                                      {this, [this, asked, forResults](const GetPollResponse& reply) {
                                           // A reply that is no longer the latest is dropped
                                           // whole: it neither changes the held copy nor draws
                                           // anything.
                                           if (asked != request)
                                               return;
                                           if (reply.Error)
                                           {
                                               lastPollResponse.reset();
                                               // FillResults shows the failure text itself, since
                                               // the copy has just been emptied.
                                               forResults ? FillResults() : ShowUnavailable();
                                               return;
                                           }
                                           lastPollResponse = std::make_shared<GetPollResponse>(reply);
                                           lastCache = Clock::UtcNow();
                                           forResults ? FillResults() : OnVoteResponse();
                                       }});
}

void Voting::ShowUnavailable()
{
    voteCounter->SetText(GetTranslation("phone_poll_unavailable", "The poll can't be reached right now."));
    voteButton->SetInteractable(false);
    At("Dialog/Buy Button/Free").SetActive(false);
    At("Dialog/Buy Button/Cost").SetActive(false);
}

// Needs a held poll, which its callers make sure of. With 0 votes cast the button shows Free; with
// 3 it shows Cost and the text says 3/5; with 5 it is switched off.
void Voting::OnVoteResponse()
{
    const int cast = lastPollResponse->VoteStatus;
    if (cast >= PollRules::VotesPerPlayer)
    {
        // Both texts spell out the 5, so a change of VotesPerPlayer has to reach them and their
        // translations too.
        voteCounter->SetText(GetTranslation("phone_poll_voted_all", "You have voted 5/5 times."));
        voteButton->SetInteractable(false);
    }
    else
    {
        voteCounter->SetText(Format(GetTranslation("phone_poll_voted", "You have voted {0}/5 times."), cast));
        voteButton->SetInteractable(true);
    }
    At("Dialog/Buy Button/Free").SetActive(cast == 0);
    At("Dialog/Buy Button/Cost").SetActive(cast != 0);
}

void Voting::OnVoteButtonClicked()
{
    if (girl == 0 || !lastPollResponse || !voteButton->Interactable())
        return;
    if (lastPollResponse->VoteStatus == 0)
    {
        VoteForGirl(girl, false);
        return;
    }
    // The contact is copied into the callback, so opening the dialog for someone else before
    // confirming doesn't redirect the vote.
    PurchasePopups::Confirm(PollRules::VoteCost, {this, [this, contact = girl] { VoteForGirl(contact, true); }},
                            {.ItemType = "girl_vote", .ItemId = "cellphone_girl_" + std::to_string(girl)});
}

void Voting::VoteForGirl(short contactId, bool purchased)
{
    // OnVoteButtonClicked refuses a button that is off, so a second click can't send another vote
    // while this one is under way. OnVoteResponse decides afterwards whether it comes back on.
    voteButton->SetInteractable(false);
    const int question = PollRules::MapGirlToQuestionId(contactId);
    // The field is unsigned, so a negative question is sent as 0 and doesn't wrap to a huge
    // number.
    VoteForPollRequest vote{{}, PollRules::PollId, static_cast<std::uint32_t>(std::max(0, question)), purchased};
    VantrelClient::Instance().VoteForPoll(std::move(vote),
                                          {this, [this, question, purchased](const VantrelResponse& reply) {
                                               if (reply.Error)
                                               {
                                                   // The vote did not count, so neither does its price.
                                                   if (purchased)
                                                       Utilities::AwardDiamonds(PollRules::VoteCost, false);
                                                   // A failed fetch may have emptied the copy while the
                                                   // vote was on its way.
                                                   if (lastPollResponse)
                                                       OnVoteResponse();
                                                   return;
                                               }
                                               if (!lastPollResponse)
                                                   return;
                                               ++lastPollResponse->VoteStatus;
                                               // Questions count from 1 and Responses from 0, so
                                               // question 4 raises Responses[3]. Question 0 would
                                               // wrap to a huge position here, which is why the
                                               // next line tests the question first.
                                               const auto position = static_cast<std::size_t>(question - 1);
                                               if (question >= 1 && position < lastPollResponse->Responses.size())
                                                   ++lastPollResponse->Responses[position];
                                               OnVoteResponse();
                                           }});
}

void Voting::ShowResults()
{
    // The standings hang under the game state's node, not under this one. The node is looked up on
    // first use and then kept; if it isn't found, nothing opens and nothing is fetched.
    if (!resultsTransform)
        resultsTransform = GameState::currentState->Find(ResultsPath);
    if (!resultsTransform)
        return;
    resultsTransform->SetActive(true);
    if (HoldsFreshPoll())
        FillResults();
    else
    {
        resultsTransform->At<Label>("Dialog/Results")
            .SetText(GetTranslation("phone_poll_loading", "Counting the votes..."));
        Fetch(true);
    }
}

void Voting::FillResults()
{
    if (!resultsTransform)
        return;
    Label& results = resultsTransform->At<Label>("Dialog/Results");
    if (!lastPollResponse)
    {
        results.SetText(GetTranslation("phone_poll_unavailable", "The poll can't be reached right now."));
        return;
    }
    results.SetText(PollRules::StandingsText(lastPollResponse->Questions, lastPollResponse->Responses));
}

} // namespace heartwick
