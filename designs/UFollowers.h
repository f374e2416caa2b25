#pragma once
// TFollowers: whoever follows an owner's changes, told of each one. A follower is told from
// when it starts following until its TFollowing ends; while the owner tells its followers,
// one of them may stop following, its own following or another's, and none is told after
// it stopped. A following may outlive its owner. Plain C++.

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// A follower's hold on an owner's changes: it follows for as long as this object lives.
class TFollowing {
 public:
  TFollowing() = default;
  explicit TFollowing(std::function<void()> stop) : stop_(std::move(stop)) {}
  TFollowing(TFollowing&& other) noexcept : stop_(std::exchange(other.stop_, nullptr)) {}
  TFollowing& operator=(TFollowing&& other) noexcept {
    if (this != &other) {
      Stop();
      stop_ = std::exchange(other.stop_, nullptr);
    }
    return *this;
  }
  TFollowing(const TFollowing&) = delete;
  TFollowing& operator=(const TFollowing&) = delete;
  ~TFollowing() { Stop(); }

  void Stop() {
    if (stop_) std::exchange(stop_, nullptr)();
  }

 private:
  std::function<void()> stop_;
};

template <typename... Args>
class TFollowers {
 public:
  using TCallback = std::function<void(Args...)>;

  [[nodiscard]] TFollowing Follow(TCallback callback) {
    const int ticket = ++list_->last;
    list_->callbacks.emplace(ticket, std::make_shared<TCallback>(std::move(callback)));
    return TFollowing([list = std::weak_ptr<TList>(list_), ticket] {
      if (const std::shared_ptr<TList> alive = list.lock()) alive->callbacks.erase(ticket);
    });
  }

  void Tell(const Args&... args) const {
    std::vector<int> tickets;
    tickets.reserve(list_->callbacks.size());
    for (const auto& entry : list_->callbacks) tickets.push_back(entry.first);
    for (const int ticket : tickets) {
      const auto found = list_->callbacks.find(ticket);
      if (found == list_->callbacks.end()) continue;
      // Held here: the callback may end its own following.
      const std::shared_ptr<TCallback> callback = found->second;
      (*callback)(args...);
    }
  }

 private:
  struct TList {
    int last = 0;
    std::map<int, std::shared_ptr<TCallback>> callbacks;
  };
  std::shared_ptr<TList> list_ = std::make_shared<TList>();
};
