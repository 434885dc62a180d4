#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>

namespace qg
{

// Four per-side values held by reference: copies share one array, as the
// templates given one array by a setter do. Assigning a new set of values
// gives the holder an array of its own; Copy() makes an unshared duplicate.
template <typename T> class SideArray
{
public:
    using Values = std::array<T, 4>;

    SideArray() : values(std::make_shared<Values>()) {}
    SideArray(const Values& v) : values(std::make_shared<Values>(v)) {}
    SideArray(std::initializer_list<T> list) : values(std::make_shared<Values>())
    {
        size_t i = 0;
        for (const T& v : list)
            if (i < 4)
                (*values)[i++] = v;
    }

    SideArray Copy() const { return SideArray(*values); }
    bool SharesWith(const SideArray& other) const { return values == other.values; }

    T& operator[](size_t side) { return (*values)[side]; }
    const T& operator[](size_t side) const { return (*values)[side]; }
    const Values& Get() const { return *values; }

    friend bool operator==(const SideArray& a, const SideArray& b) { return *a.values == *b.values; }
    friend bool operator==(const SideArray& a, const Values& b) { return *a.values == b; }

private:
    std::shared_ptr<Values> values;
};

} // namespace qg
