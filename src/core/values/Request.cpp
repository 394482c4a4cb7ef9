/*
 * Keeps a book of the living requests, which each slot enters on construction and leaves on
 * destruction, so that the unanswered ones can be listed or reported together in one exception.
 */
#include "core/values/Request.h"

#include <algorithm>

namespace heartwick
{
namespace
{

std::vector<const RequestSlot*>& Book()
{
    // Built on the first call, so static requests can register whatever the order in which their
    // files are initialised.
    static std::vector<const RequestSlot*> book;
    return book;
}

} // namespace

RequestSlot::RequestSlot(std::string_view name) : name(name)
{
    Book().push_back(this);
}

RequestSlot::~RequestSlot()
{
    std::erase(Book(), this);
}

void RequestSlot::Unanswered() const
{
    throw std::logic_error(fmt::format("Nobody answers {}", name));
}

std::vector<std::string_view> Requests::Unanswered()
{
    std::vector<std::string_view> names;
    for (const RequestSlot* request : Book())
        if (!request->Answered())
            names.push_back(request->Name());
    return names;
}

void Requests::CheckAnswered()
{
    const std::vector<std::string_view> names = Unanswered();
    if (!names.empty())
        throw std::logic_error(fmt::format("Nobody answers {}", fmt::join(names, ", ")));
}

} // namespace heartwick
