#include "app/GameFolders.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// A save and the game's own files must lie apart: neither may be the other or hold it, however the names begin.
TEST(GameFolders, OverlapWhenOneIsOrHoldsTheOther)
{
    struct Case
    {
        const char* One;
        const char* Other;
        bool Overlap;
    };
    for (const auto& [one, other, overlap] : {
             Case{"/home/a/.local/share/games/heartwick", "/home/a/.local/share/games/heartwick", true},
             Case{"/home/a/.local/share/games/heartwick/", "/home/a/.local/share/games/heartwick", true},
             Case{"/home/a/.local/share/games/heartwick/save", "/home/a/.local/share/games/heartwick", true},
             Case{"/home/a/.local", "/home/a/.local/share/games/heartwick", true},
             Case{"/", "/usr/share/games/heartwick", true},
             Case{"/home/a/.local/share/heartwick", "/home/a/.local/share/games/heartwick", false},
             Case{"/srv/heartwick-save", "/srv/heartwick", false},
             Case{"/srv/heart", "/srv/heartwick", false},
         })
    {
        EXPECT_EQ(FoldersOverlap(one, other), overlap) << one << " and " << other;
        EXPECT_EQ(FoldersOverlap(other, one), overlap) << other << " and " << one;
    }
}

} // namespace
} // namespace heartwick
