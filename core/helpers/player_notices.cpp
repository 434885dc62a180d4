/*
 * Keeps one store for the whole process, guarded by a mutex: a list of texts already posted, which
 * filters duplicates, and a queue of those still to be shown.
 */
#include "core/helpers/player_notices.h"

#include "engine/core/log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace qg
{

namespace
{
struct Store
{
    std::mutex mutex;
    std::vector<std::string> posted;
    std::vector<std::string> pending;
};

Store& store()
{
    static Store s;
    return s;
}
} // namespace

bool PlayerNotices::Post(const std::string& text)
{
    Store& s = store();
    {
        std::lock_guard lock(s.mutex);
        if (std::find(s.posted.begin(), s.posted.end(), text) != s.posted.end())
            return false;
        s.posted.push_back(text);
        s.pending.push_back(text);
    }
    // Logged after the lock is released, so that logging never holds up other users of the store.
    LogWarning(text);
    return true;
}

std::vector<std::string> PlayerNotices::TakePending()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    // Only the queue is emptied; a text already taken stays in posted and is refused if it comes
    // again.
    return std::exchange(s.pending, {});
}

void PlayerNotices::Clear()
{
    Store& s = store();
    std::lock_guard lock(s.mutex);
    s.posted.clear();
    s.pending.clear();
}

} // namespace qg
