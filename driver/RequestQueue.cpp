// The request lists as the message protocol uses them: sending the pending list, completing
// the completion list and draining everything.
#include "DebugPrint.h"
#include "HbaExtension.h"

namespace Ptstor {

namespace {
constexpr ULONG kMaxTagsPerCompletion = 9999;
constexpr int kDrainRounds = 8;
} // namespace

// Moves the whole pending list either to ready, for MuPostRequests, or, with a negative budget, to
// completion as busy, then has CompleteList report what finished. While the adapter is not ready
// it returns at once and the requests stay queued.
void SendPending(HbaExtension *hba, int budget)
{
    if (hba->state != kAdapterReady)
        return;
    while (RequestContext *request = hba->pending.popFront()) {
        if (budget < 0) {
            SetInternalStatus(request, kStatusBusy);
            request->completionStatus = 8;
            hba->completion.pushBack(request);
        } else {
            hba->ready.pushBack(request);
        }
    }
    MuPostRequests(hba, budget);
    CompleteList(hba);
}

void CompleteList(HbaExtension *hba)
{
    ULONG returned = 0;
    // The limit counts tagged requests; those without a tag pass through uncounted.
    while (returned < kMaxTagsPerCompletion) {
        RequestContext *request = hba->completion.popFront();
        if (!request)
            break;
        if (request->tag != TagPool::kNone) {
            // Stays at zero instead of wrapping when the counter was already cleared, as
            // RemovalCheck does.
            if (hba->inFlight)
                --hba->inFlight;
            // A tag such as 600 lies outside the 528 of the pool, so it neither indexes tagMap nor
            // goes back.
            if (request->tag < TagPool::kTags) {
                hba->tagMap[request->tag] = nullptr;
                hba->tags.put(request->tag);
            }
            // Cleared before the callback runs, so a request that is queued again cannot return
            // the same tag twice.
            request->tag = TagPool::kNone;
            ++returned;
        }
        request->flags &= USHORT(~kRequestPosted);
        if (request->completion)
            request->completion(hba, request);
    }
}

void DrainAll(HbaExtension *hba)
{
    for (int round = 0; round < kDrainRounds; ++round) {
        if (hba->state == kAdapterReady) {
            SendPending(hba, -1);
        } else {
            // Not ready: nothing can be posted, so flush both lists directly.
            while (RequestContext *request = hba->pending.popFront()) {
                SetInternalStatus(request, kStatusBusy);
                request->completionStatus = 8;
                hba->completion.pushBack(request);
            }
            while (RequestContext *request = hba->ready.popFront()) {
                SetInternalStatus(request, kStatusError);
                hba->completion.pushBack(request);
            }
            CompleteList(hba);
        }
        // Ends early once all three lists are empty; after eight rounds, whatever is left stays
        // queued.
        if (hba->ready.empty() && hba->completion.empty() && hba->pending.empty())
            break;
    }
    DebugPrint(hba, "There is %d io sent.\n", int(hba->outstanding));
}

} // namespace Ptstor
