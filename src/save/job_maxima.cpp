/*
 * Looks up the fixed per-job level and AP maxima; a code outside 0-20 gets a zeroed JobProgress
 * instead of an index past the table.
 */
#include "save/job_maxima.h"

namespace save {

namespace {
constexpr JobProgress kJobMaxima[kJobsWithMaxima] = {
    {6, 350}, {7, 300}, {7, 300}, {3, 400}, {5, 450}, {5, 540}, {2, 400},
    {4, 405}, {7, 400}, {7, 300}, {7, 450}, {7, 250}, {6, 500}, {4, 250},
    {4, 999}, {4, 300}, {5, 405}, {3, 100}, {3, 100}, {3, 325}, {1, 999},
};
} // namespace

JobProgress jobMaxima(int job)
{
    if (job < 0 || job >= kJobsWithMaxima)
        return {};
    return kJobMaxima[job];
}

} // namespace save
