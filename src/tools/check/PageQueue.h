// The pages that the reading thread has read and the checking threads have
// yet to check: a queue of bounded length, so that a package's pages are not
// all held in memory at once when reading runs ahead of checking.
#pragma once

#include "package/PackageFSHandler.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

class PageQueue
{
public:
    struct Job
    {
        std::size_t index; // of the entry
        PackageFSHandler::RawEntry raw;
    };

    // Holds up to a few pages for each checking thread.
    explicit PageQueue(unsigned threads);

    // Waits while the queue is full.
    void Put(Job job);
    // No more pages come.
    void Close();

    // Waits for a page; false once the queue is closed and empty.
    bool Take(Job& job);
    // A page taken has been checked.
    void Done();

    std::size_t DoneCount() const;
    // Waits up to timeout for every page put to be checked, after Close().
    bool WaitAll(std::chrono::milliseconds timeout);

private:
    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    // Each waiter is woken only for what it waits for: a reader for room, a
    // checker for a page, the end for the last page checked.
    std::condition_variable m_notFull;
    std::condition_variable m_notEmpty;
    std::condition_variable m_allDone;
    std::deque<Job> m_jobs;
    std::size_t m_put = 0;
    std::size_t m_done = 0;
    bool m_closed = false;
};
