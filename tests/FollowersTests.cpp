// The followers of an owner's changes: told in turn, each until its following ends, even
// when a follower ends a following while the owner tells them, or outlives the owner.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "designs/UFollowers.h"

TEST(Followers, EachIsToldUntilItsFollowingEndsWhateverEndsWhen) {
  TFollowers<int> owner;
  std::vector<int> told;
  TFollowing second;
  TFollowing first = owner.Follow([&](int value) {
    told.push_back(value);
    second.Stop();  // while the owner tells: the second is not told
  });
  second = owner.Follow([&](int value) { told.push_back(100 + value); });
  TFollowing self;
  self = owner.Follow([&](int value) {
    told.push_back(200 + value);
    self.Stop();  // its own following, during its own call
  });
  owner.Tell(1);
  owner.Tell(2);
  EXPECT_EQ(told, (std::vector<int>{1, 201, 2}));
  first = TFollowing();
  owner.Tell(3);
  EXPECT_EQ(told.size(), 3U);

  auto shortLived = std::make_unique<TFollowers<>>();
  TFollowing outliving = shortLived->Follow([] {});
  shortLived.reset();
  outliving.Stop();  // nothing to leave: the owner is gone
}
