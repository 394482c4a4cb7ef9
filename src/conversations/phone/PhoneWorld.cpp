/*
 * Answers the unlock rules' questions from the running game by searching the active jobs and
 * hobbies, the characters and the contacts. An id that is not found gives an empty answer, which
 * CheckRequirements treats as locked.
 */
#include "conversations/phone/PhoneWorld.h"

#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/Universe.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"

namespace heartwick::PhoneWorld
{

const PhoneRules::World& Game()
{
    // Built on the first call and shared by later ones. The lookups capture nothing and search
    // anew each time, so their answers follow the game's current state.
    static const PhoneRules::World world{
        .JobLevel = [](short id) -> std::optional<int> {
            for (const Ref<Job2>& job : Job2::ActiveJobs)
                if (job && job->Data && job->Data->Id == id)
                    return job->Level;
            return std::nullopt;
        },
        .HobbyLevel = [](short id) -> std::optional<int> {
            for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
                if (hobby && hobby->Data && hobby->Data->Id == id)
                    return hobby->Level.Value();
            return std::nullopt;
        },
        .BoyLove = [](short boyId) -> std::optional<int> {
            if (boyId < 1)
                return std::nullopt;
            // Ids start at 1 and the enum values at 0, so id 1 becomes value 0; the test above
            // keeps lower ids from turning negative.
            const Ref<Girl> girl = Girl::FindGirl(static_cast<GirlName>(boyId - 1));
            return girl ? std::optional(girl->Love()) : std::nullopt;
        },
        .Contact = [](short id) -> const PhoneModel* { return Universe::CellphoneGirls().Find(id); },
    };
    return world;
}

} // namespace heartwick::PhoneWorld
