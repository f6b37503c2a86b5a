// Painting the pictures of a job list in parallel.
#include "medium/picture_jobs.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace vmtool {

// Paints a job list on several threads and saves each picture. Names are first brought to one
// spelling and repeats dropped, then the folders are made, and only then do the threads start.
// They share a counter that hands out jobs and a list with one problem slot a job, which is read
// after all have joined.
std::string mediumName(std::string_view windowsName) {
    std::string name(windowsName);
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

bool writePictureJobs(const std::filesystem::path& root, const std::vector<PictureJob>& jobs,
                      std::string& problem) {
    std::vector<const PictureJob*> unique;
    std::set<std::string> seen;
    for (const PictureJob& job : jobs)
        if (seen.insert(mediumName(job.name)).second) unique.push_back(&job);

    for (const PictureJob* job : unique) {
        std::error_code ec;
        std::filesystem::create_directories((root / mediumName(job->name)).parent_path(), ec);
    }
    std::vector<std::string> problems(unique.size());
    // Each index goes to exactly one thread, so no two threads write the same problem slot and no
    // lock is needed.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < unique.size();) {
            const PictureJob& job = *unique[i];
            saveBmp16(root.string(), mediumName(job.name), job.paint(), job.keyed, problems[i]);
        }
    };
    // hardware_concurrency may return 0, which becomes 1. The calling thread works too, hence one
    // worker fewer is started.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < count; ++i) workers.emplace_back(work);
    work();
    for (auto& w : workers) w.join();

    // Searched in list order, so the reported problem does not depend on which thread failed
    // first.
    for (const std::string& p : problems)
        if (!p.empty()) {
            problem = p;
            return false;
        }
    return true;
}

}  // namespace vmtool
