/*
 * Cooks every file below the source folder and keeps a receipt for each, so that the next run can
 * skip slow work whose inputs are unchanged and whose outputs still exist. The old receipts are
 * read first, threads then refresh the sources, and at the end leftovers are removed and the new
 * receipts are stored. Leftovers are found by comparing old receipts with new ones, so all cooking
 * must have ended by then. A source that fails is logged and gets a failed receipt, while the
 * others go on.
 */
#include "tools/Cook.h"

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/Node.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/NameHash.h"
#include "tools/CookJob.h"
#include "tools/Cookers.h"

namespace Wendrake::Tools {
namespace {

namespace fs = std::filesystem;

// What one source was last cooked from, and into.
struct Receipt {
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    int checksum = 0;
    bool succeeded = false;
};
// The field names are the keys in the stored file. Reading throws when one is missing, and
// ReadReceipts then starts with no receipts at all.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Receipt, inputs, outputs, checksum, succeeded)

using Receipts = std::map<std::string, Receipt>;

class Kitchen {
public:
    Kitchen(fs::path sourceFolder, fs::path outputFolder)
        : m_sourceFolder(std::move(sourceFolder)),
          m_outputFolder(std::move(outputFolder)),
          m_previous(ReadReceipts()) {}

    bool CookAll() const {
        Receipts receipts;
        std::vector<Receipts::value_type*> work;
        // All keys are inserted before a thread starts, and a map's nodes do not move, so these
        // pointers stay good. Each receipt is then written by one thread alone, and no lock is
        // needed.
        for (const std::string& name : ListFiles(m_sourceFolder)) work.push_back(&*receipts.try_emplace(name).first);

        std::atomic<std::size_t> next = 0;
        // hardware_concurrency may answer 0 when the number is not known.
        std::vector<std::jthread> cooks(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& cook : cooks) {
            cook = std::jthread([&] {
                // The atomic counter hands out each index once. With 3 sources and 8 threads, 0, 1
                // and 2 are each taken by one thread, and whoever gets 3 or more stops.
                for (std::size_t i = next++; i < work.size(); i = next++) work[i]->second = Refresh(work[i]->first);
            });
        }
        // Destroying a jthread joins it, so every receipt is complete from here on.
        cooks.clear();

        RemoveLeftovers(receipts);
        Stage::Files::Replace(ReceiptsFile(), nlohmann::json(receipts).dump());
        return std::ranges::all_of(receipts, [](const auto& entry) { return entry.second.succeeded; });
    }

private:
    fs::path ReceiptsFile() const { return m_outputFolder / ".receipts"; }

    Receipts ReadReceipts() const {
        try {
            // Without a receipts file, as on a first run, there are simply no receipts.
            return nlohmann::json::parse(Stage::Files::Read(ReceiptsFile()).value_or("{}"));
        } catch (const nlohmann::json::exception&) {
            return {};  // everything is cooked again
        }
    }

    // A source that has since been given to another cooker is stale too.
    int Checksum(const Cooker& cooker, const std::vector<std::string>& inputs) const {
        std::string all(cooker.suffix);
        for (const std::string& input : inputs) all += Stage::Files::Read(m_sourceFolder / input).value_or("");
        return Stage::NameHash(all);
    }

    bool IsFresh(const Cooker& cooker, const Receipt& receipt) const {
        const auto exists = [this](const std::string& output) { return fs::exists(m_outputFolder / output); };
        // The cheap tests come first, so the inputs are read and hashed only when the last cook
        // succeeded and its outputs are still there.
        return receipt.succeeded && std::ranges::all_of(receipt.outputs, exists) &&
               receipt.checksum == Checksum(cooker, receipt.inputs);
    }

    Receipt Refresh(const std::string& name) const {
        const Cooker& cooker = CookerFor(name);
        // Made outside the try block, so that the files noted before a failure still reach the
        // receipt.
        CookJob job(m_sourceFolder, m_outputFolder, name, cooker.suffix);
        try {
            const auto previous = m_previous.find(name);
            if (cooker.cost == Cooker::Cost::Slow && previous != m_previous.end() &&
                IsFresh(cooker, previous->second)) {
                return previous->second;
            }
            cooker.cook(job);
            return {job.Inputs(), job.Outputs(), Checksum(cooker, job.Inputs()), true};
        } catch (const Stage::ContentError& error) {
            Stage::Log::Error("{}", error.what());
        } catch (const std::exception& error) {
            Stage::Log::Error("{}: {}", name, error.what());
        }
        // The flag stays false, so IsFresh refuses this receipt and the source is cooked again
        // next time.
        return {job.Inputs(), job.Outputs()};
    }

    // Only what an earlier cook made is ever removed.
    void RemoveLeftovers(const Receipts& current) const {
        std::set<std::string> wanted;
        for (const auto& [name, receipt] : current) wanted.insert(receipt.outputs.begin(), receipt.outputs.end());
        for (const auto& [name, receipt] : m_previous) {
            for (const std::string& output : receipt.outputs) {
                // The names come from a file on disk, so each is tested before anything is
                // deleted. An output that another source makes now is wanted and stays.
                if (!wanted.contains(output) && Stage::Files::StaysInside(output)) fs::remove(m_outputFolder / output);
            }
        }
    }

    fs::path m_sourceFolder;
    fs::path m_outputFolder;
    // Must stay below m_outputFolder: filling it calls ReadReceipts, which already needs that
    // path.
    Receipts m_previous;
};

}  // namespace

bool Cook(const fs::path& sourceFolder, const fs::path& outputFolder) {
    return Kitchen(sourceFolder, outputFolder).CookAll();
}

}  // namespace Wendrake::Tools
