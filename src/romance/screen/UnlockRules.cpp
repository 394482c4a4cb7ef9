/*
 * Answers whether a character may be unlocked, picking the test by GirlType: a hobby level, a
 * finished phone conversation, another character's affection, or no test.
 */
#include "romance/screen/UnlockRules.h"

#include "core/data/HobbyModel.h"
#include "core/data/Universe.h"
#include "romance/ProgressRequests.h"
#include "romance/character/Girl.h"
#include "romance/models/PhoneModel.h"

namespace heartwick
{
namespace
{

bool HasHobbyLevel(const BoyModel& boy)
{
    if (!boy.UnlockHobby)
        return false;
    // An empty result counts as too low, whatever level is asked.
    const std::optional<int> level = ProgressRequests::HobbyLevel(boy.UnlockHobby->Id);
    return level && *level >= boy.HobbyLevel;
}

bool HasFinishedPhoneConversation(const BoyModel& boy)
{
    const PhoneModel* contact = Universe::CellphoneGirls().Find(static_cast<short>(boy.PhoneId));
    // A contact whose sheet did not load has no conversation to finish.
    return contact && contact->MessageCount > 0 && contact->PathPref.Pref().NumMessages >= contact->MessageCount;
}

// The three foxes introduce one another.
bool IsIntroducedBySibling(GirlName name)
{
    // The chain starts with Zud, who needs nothing: Zud at Crush opens Zedo, and Zedo at Crush
    // opens Fuyu. Other names get false.
    if (name == GirlName::Zedo)
        return Girl::GetLove(GirlName::Zud) >= LoveLevel::Crush;
    if (name == GirlName::Fuyu)
        return Girl::GetLove(GirlName::Zedo) >= LoveLevel::Crush;
    return name == GirlName::Zud;
}

} // namespace

bool MeetsUnlockRule(const BoyModel& boy)
{
    switch (boy.GirlType)
    {
    case GirlType::Core:
        return HasHobbyLevel(boy);
    case GirlType::DLC:
    case GirlType::PES:
    case GirlType::Virevidozure:
        return true;
    case GirlType::LTE:
        // A finished conversation alone is not enough here; WaitingOnFlingCompletion must hold as
        // well.
        return Girl::WaitingOnFlingCompletion(boy) && HasFinishedPhoneConversation(boy);
    case GirlType::MobileEdgeCase:
        return HasFinishedPhoneConversation(boy);
    case GirlType::Kitsune:
        return IsIntroducedBySibling(boy.GirlName);
    // A type not listed above stays locked.
    default:
        return false;
    }
}

} // namespace heartwick
