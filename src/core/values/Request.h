#pragma once

#include "core/Prelude.h"

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace heartwick
{

// What every request has, whatever it asks: a name, and whether it is answered. Each one is in the book of requests
// while it lives, so that the game can see them all once it is composed.
class RequestSlot
{
public:
    RequestSlot(const RequestSlot&) = delete;
    RequestSlot& operator=(const RequestSlot&) = delete;

    // How the request is written in the code, such as "ProgressRequests::HobbyLevel".
    std::string_view Name() const { return name; }
    virtual bool Answered() const = 0;

protected:
    explicit RequestSlot(std::string_view name);
    ~RequestSlot();

    // Asking a request that nobody answers.
    [[noreturn]] void Unanswered() const;

private:
    std::string_view name;
};

namespace Requests
{
// The names of the requests that nobody answers, in the order in which they were made.
std::vector<std::string_view> Unanswered();
// Fails, naming every request that nobody answers.
void CheckAnswered();
} // namespace Requests

template <class Signature>
class Request;

// What a lower part of the game asks of a higher one, which answers it when the game registers its components. A
// request has no answer of its own: asking one that nobody answers fails with its name, and the game checks at start
// that every request is answered. A fact that anyone may hear of is an `Event`, not a request.
template <class Result, class... Arguments>
class Request<Result(Arguments...)> final : public RequestSlot
{
public:
    explicit Request(std::string_view name) : RequestSlot(name) {}

    // A later answer takes the place of an earlier one, as when the game is composed again.
    void Answer(std::function<Result(Arguments...)> next) { answer = std::move(next); }
    bool Answered() const override { return static_cast<bool>(answer); }

    Result operator()(Arguments... arguments) const
    {
        if (!answer)
            Unanswered();
        return answer(std::forward<Arguments>(arguments)...);
    }

private:
    std::function<Result(Arguments...)> answer;
};

} // namespace heartwick
