#pragma once

#include <cstddef>
#include <vector>

namespace qg
{

// Membership of a component in the list of enabled components of its type,
// which the scene renderer walks instead of searching the world. The owner
// joins in OnEnable and leaves in OnDisable; leaving is O(1) and does not
// keep the order.
template <class T> class ActiveList
{
public:
    explicit ActiveList(T* owner) : owner(owner) {}
    ActiveList(const ActiveList&) = delete;
    ActiveList& operator=(const ActiveList&) = delete;
    ~ActiveList() { Leave(); }

    bool Joined() const { return index != npos; }
    void Join()
    {
        if (Joined())
            return;
        index = entries().size();
        entries().push_back(this);
        items().push_back(owner);
    }
    void Leave()
    {
        if (!Joined())
            return;
        auto& e = entries();
        auto& i = items();
        e[index] = e.back();
        i[index] = i.back();
        e[index]->index = index;
        e.pop_back();
        i.pop_back();
        index = npos;
    }

    static const std::vector<T*>& Items() { return items(); }

private:
    static constexpr size_t npos = size_t(-1);
    static std::vector<ActiveList*>& entries()
    {
        static std::vector<ActiveList*> list;
        return list;
    }
    static std::vector<T*>& items()
    {
        static std::vector<T*> list;
        return list;
    }

    T* owner;
    size_t index = npos;
};

} // namespace qg
