/*
 * Plans all sources in parallel, drops a job whose chief file is already claimed, and then makes
 * the stale ones, from the cache where it can. One Mistakes object collects what goes wrong on the
 * way, so that a bad source does not stop the rest. The order of the steps matters: chief files
 * are claimed before anything is made, further files once they are known, and stamps are forgotten
 * before the sweep and saved after it.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>

#include "bake/oven/asset_folder.h"
#include "bake/oven/cache.h"
#include "bake/pictures/pictures.h"
#include "bake/skeletons/skeletons.h"
#include "bake/sounds/sounds.h"
#include "bake/support/parallel.h"
#include "bake/tables/fonts.h"
#include "bake/tables/particles.h"

namespace bake {
namespace {

// Rigs are tested first because they are the one kind still planned when a skeleton is named. A
// source of an unknown kind gives no jobs and no mistake.
Jobs plan_source(const Art& art, const Order& order, const fs::path& source, Mistakes& mistakes) {
    if (source.extension() == ".rig") return plan_skeletons(art, source, order.skeleton, mistakes);
    if (!order.skeleton.empty()) return {};
    if (source.extension() == ".svg") return plan_pictures(art, source, mistakes);
    if (source.filename() == "sounds.txt") return plan_sounds(art, source, mistakes);
    if (source.filename() == "particles.txt") return plan_particles(art, source, mistakes);
    if (source.filename() == "fonts.txt") return plan_fonts(source, mistakes);
    return {};
}

// Tells who writes each file, and blames the second source that tries to.
class Claims {
public:
    explicit Claims(Mistakes& mistakes) : mistakes_(mistakes) {}

    // emplace leaves an existing entry alone, so the first source keeps the file and later ones
    // are blamed. There is no lock here, so claims are made outside the parallel parts.
    bool claim(const std::string& file, const Place& place) {
        const auto [first, is_new] = places_.emplace(file, place);
        if (!is_new) mistakes_.add({place, fmt::format("{} is also made by {}", file, first->second.text())});
        return is_new;
    }

    void check_needs(const Job& job) {
        for (const std::string& file : job.needs) {
            if (!places_.contains(file)) mistakes_.add({job.place, "nothing makes " + file});
        }
    }

private:
    Mistakes& mistakes_;
    std::map<std::string, Place> places_;
};

Jobs plan(const Art& art, const Order& order, Claims& claims, Mistakes& mistakes) {
    const std::vector<fs::path>& sources = art.sources();
    // With a slot for each source the threads need no lock, and the jobs come out in the order of
    // the sources, whichever thread ends first.
    std::vector<Jobs> by_source(sources.size());
    in_parallel(sources.size(), order.threads, [&](size_t index) {
        const fs::path& source = sources[index];
        mistakes.attempt({source.string()}, [&] { by_source[index] = plan_source(art, order, source, mistakes); });
    });
    Jobs jobs;
    for (Jobs& some : by_source) {
        for (Job& job : some) {
            // A job that loses its claim is dropped here, so two jobs do not write the same chief
            // file at the same time.
            if (claims.claim(job.file, job.place)) jobs.push_back(std::move(job));
        }
    }
    return jobs;
}

void make(const Jobs& jobs, const Order& order, AssetFolder& folder, Report& report, Mistakes& mistakes) {
    // These point into `jobs`, which must stay unchanged until the baking is over.
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        if (!folder.is_fresh(job)) stale.push_back(&job);
    }
    // Skeletons take longest, so they must not be the last to start.
    std::stable_partition(stale.begin(), stale.end(), [](const Job* job) { return job->file.ends_with(".json"); });

    const Cache cache(order.cache);
    std::atomic<int> baked = 0;
    std::atomic<int> from_cache = 0;
    in_parallel(stale.size(), order.threads, [&](size_t index) {
        const Job& job = *stale[index];
        mistakes.attempt(job.place, [&] {
            if (const std::optional<Files> cached = cache.fetch(job)) {
                folder.store(job, *cached);
                ++from_cache;
                return;
            }
            // If this throws, nothing is stored or cached and the job's old stamp stays.
            const Files files = job.make();
            folder.store(job, files);
            cache.keep(job, files);
            ++baked;
        });
    });
    report.baked = baked;
    report.from_cache = from_cache;
}

void bake_all(const Order& order, Report& report, Mistakes& mistakes) {
    const Art art(order.art, order.folders, mistakes);
    Claims claims(mistakes);
    const Jobs jobs = plan(art, order, claims, mistakes);
    AssetFolder folder(order.assets);
    make(jobs, order, folder, report, mistakes);

    for (const Job& job : jobs) {
        report.assets.push_back(job.file);
        // A skeleton's pages are known only once it is packed.
        for (const std::string& file : folder.files_of(job)) {
            // plan() has claimed the chief file already, and a second claim would blame the job
            // for clashing with itself.
            if (file != job.file) claims.claim(file, job.place);
        }
    }
    // Only a whole bake without mistakes knows all that there should be.
    if (order.folders.empty() && order.skeleton.empty() && mistakes.empty()) {
        for (const Job& job : jobs) claims.check_needs(job);
        // After a partial bake the stamps of the jobs that were not planned must stay, or the
        // sweep would delete their files.
        folder.forget_all_but(jobs);
    }
    // Even a partial bake removes something: a skeleton that shrank from two pages to one loses
    // the second.
    report.removed = folder.sweep();
    folder.save_stamps();
}

}  // namespace

Report run(const Order& order) {
    Report report;
    Mistakes mistakes;
    // Catches what stops the bake as a whole; the report then holds what was filled in up to that
    // point.
    mistakes.attempt({order.art.string()}, [&] { bake_all(order, report, mistakes); });
    report.mistakes = mistakes.messages();
    return report;
}

}  // namespace bake
