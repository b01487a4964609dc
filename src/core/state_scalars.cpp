// The registry of the shared state, made from the same list as the record: every
// scalar and every array by name, for the state dump, the traces and the hash.
#include <type_traits>

#include "core/shared_state.h"
#include "core/state_dump.h"

namespace {

template <class T>
constexpr ScalarKind KindOf() {
    if constexpr (std::is_same_v<T, double>) return ScalarKind::Float64;
    else if constexpr (std::is_same_v<T, float>) return ScalarKind::Float32;
    else if constexpr (std::is_same_v<T, int16_t>) return ScalarKind::Int16;
    else if constexpr (std::is_same_v<T, int32_t>) return ScalarKind::Int32;
    else {
        static_assert(std::is_same_v<T, std::string>, "a shared variable of a type the registry cannot show");
        return ScalarKind::String;
    }
}

}  // namespace

const std::vector<ScalarRef>& SharedScalars() {
    static const std::vector<ScalarRef> list = {
#define KELVARA_SCALAR(type, name) {#name, KindOf<type>(), &State.name},
#define KELVARA_ARRAY1(type, name, n)
#define KELVARA_ARRAY2(type, name, n1, n2)
#include "core/shared_state_list.h"
#undef KELVARA_SCALAR
#undef KELVARA_ARRAY1
#undef KELVARA_ARRAY2
    };
    return list;
}

const std::vector<ArrayRef>& SharedArrays() {
    static const std::vector<ArrayRef> list = {
#define KELVARA_SCALAR(type, name)
#define KELVARA_ARRAY1(type, name, n) {#name, KindOf<type>(), State.name.data, sizeof(State.name.data), n, 1},
#define KELVARA_ARRAY2(type, name, n1, n2) \
    {#name, KindOf<type>(), State.name.data, sizeof(State.name.data), n1, n2},
#include "core/shared_state_list.h"
#undef KELVARA_SCALAR
#undef KELVARA_ARRAY1
#undef KELVARA_ARRAY2
    };
    return list;
}
