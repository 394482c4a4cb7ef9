#pragma once

#include <type_traits>

namespace heartwick
{
// What a record with no base of its own names as its base in WIRE_FIELDS.
struct WireRecord
{
};

template <class Base, class Record, class Visitor>
void VisitBaseFields(Record& record, Visitor& visitor)
{
    if constexpr (std::is_base_of_v<Base, Record>)
        static_cast<Base&>(record).VisitFields(visitor);
}
} // namespace heartwick

// Lists the fields that travel as JSON, after those of the base. A field's name is its key. RecordJson.h reads and
// writes any record that has this line, which keeps the JSON library out of the records' headers.
#define WIRE_FIELDS(Base, ...)                                                                                         \
    void VisitFields(auto& visitor)                                                                                    \
    {                                                                                                                  \
        VisitBaseFields<Base>(*this, visitor);                                                                         \
        visitor(#__VA_ARGS__, __VA_ARGS__);                                                                            \
    }
