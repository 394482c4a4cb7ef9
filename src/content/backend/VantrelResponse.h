#pragma once

#include "content/backend/VantrelError.h"
#include "content/backend/WireRecord.h"

#include <map>
#include <optional>
#include <string>

namespace heartwick
{
struct VantrelResponseError
{
    using VantrelError = heartwick::VantrelError;

    VantrelError ErrorType = VantrelError::UnknownError;
    WIRE_FIELDS(WireRecord, ErrorType)
};

// The envelope of every reply. Whatever went wrong, in the service or on the way, shows as its Error.
struct VantrelResponse
{
    std::optional<VantrelResponseError> Error{};

    bool FailedWith(VantrelError error) const { return Error && Error->ErrorType == error; }

    WIRE_FIELDS(WireRecord, Error)
};

// A reply that carries named texts.
struct VantrelDataResponse : VantrelResponse
{
    std::optional<std::map<std::string, std::string>> Data{};

    // Empty when the reply has no such entry.
    std::string Entry(const std::string& key) const { return Data && Data->contains(key) ? Data->at(key) : ""; }

    WIRE_FIELDS(VantrelResponse, Data)
};

template <class Response>
Response ErrorResponse(VantrelError error)
{
    Response response;
    response.Error = VantrelResponseError{error};
    return response;
}
} // namespace heartwick
