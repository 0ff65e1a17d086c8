// Handing pages from the reading thread to the checking threads.

#include "check/PageQueue.h"

#include <utility>

// One mutex guards the jobs and the counts of pages put and done. Put blocks at capacity, four
// jobs a thread (8 threads give 32), until Take frees a place. Close must follow the last Put;
// only then can WaitAll succeed, once both counts agree.
PageQueue::PageQueue(unsigned threads) : m_capacity(4 * static_cast<std::size_t>(threads)) {}

void PageQueue::Put(Job job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_notFull.wait(lock, [this]() { return m_jobs.size() < m_capacity; });
    m_jobs.push_back(std::move(job));
    ++m_put;
    m_notEmpty.notify_one();
}

void PageQueue::Close()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = true;
    m_notEmpty.notify_all();
    // The last Done may have come before closing, when it wakes nobody.
    m_allDone.notify_all();
}

bool PageQueue::Take(Job& job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_notEmpty.wait(lock, [this]() { return m_closed || !m_jobs.empty(); });
    // Jobs left at closing are still handed out, so an empty queue here means a closed one.
    if (m_jobs.empty())
        return false;
    job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_notFull.notify_one();
    return true;
}

void PageQueue::Done()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    ++m_done;
    if (m_closed && m_done == m_put)
        m_allDone.notify_all();
}

std::size_t PageQueue::DoneCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_done;
}

bool PageQueue::WaitAll(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_allDone.wait_for(lock, timeout, [this]() { return m_closed && m_done == m_put; });
}
