/*
 * Finds the default CUPS destination, describes it as a PrintQueue, and carries one PDF job
 * through creation, sending and cancelling. A job's number from createJob is what sendDocument and
 * cancelJob need afterwards. What CUPS hands out is copied into strings and plain values, then
 * freed before each call returns. Failures come back as text read from CUPS's last error, which
 * must be fetched before another CUPS call replaces it.
 */
#include "printing/cups/CupsPrintSystem.h"

#include <cups/cups.h>

#include <string_view>

namespace quorbel {
namespace {

std::string lastCupsError()
{
    const char* const error = cupsLastErrorString();
    return error != nullptr && *error != '\0' ? std::string(error) : std::string("no reason given");
}

std::string optionOf(const cups_dest_t& destination, const char* name)
{
    // An option that is missing and one that is set to nothing both come out as an empty string.
    const char* const value = cupsGetOption(name, destination.num_options, destination.options);
    return value != nullptr ? std::string(value) : std::string();
}

// The queue's word on its state, as `cupsreject -r` gives it; the destination's options do not hold it.
std::string stateMessage(const cups_dest_t& destination)
{
    const std::string uri = optionOf(destination, "printer-uri-supported");
    if (uri.empty()) {
        return {};
    }
    ipp_t* const request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
    // cupsDoRequest frees the request itself, so only the response is deleted below. A null
    // response is accepted by both ippFindAttribute and ippDelete, and the message then stays
    // empty.
    ipp_t* const response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    std::string message;
    if (ipp_attribute_t* const found = ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT)) {
        const char* const text = ippGetString(found, 0, nullptr);
        message = text != nullptr ? text : "";
    }
    ippDelete(response);
    return message;
}

// The paper the queue prints on unless told otherwise: the user's choice (lpoptions) if any, else the queue's own
// default. (cupsGetDestMediaDefault looks only at the former and otherwise starts from US letter.)
std::optional<Paper> defaultPaper(cups_dest_t& destination)
{
    cups_dinfo_t* const info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, &destination);
    if (info == nullptr) {
        return std::nullopt;
    }
    std::string media = optionOf(destination, "media");
    if (media.empty()) {
        if (ipp_attribute_t* const queueDefault = cupsFindDestDefault(CUPS_HTTP_DEFAULT, &destination, info, "media")) {
            const char* const name = ippGetString(queueDefault, 0, nullptr);
            media = name != nullptr ? name : "";
        }
    }
    // A named paper is looked up first. If there is no name, or the queue does not know it, CUPS's
    // own default is tried; only when that fails too is there no paper.
    cups_size_t size{};
    const bool known =
        (!media.empty() && cupsGetDestMediaByName(CUPS_HTTP_DEFAULT, &destination, info, media.c_str(),
                                                  CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0) ||
        cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, &destination, info, CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
    cupsFreeDestInfo(info);
    if (!known) {
        return std::nullopt;
    }
    // CUPS measures in hundredths of a millimetre, and the numbers are passed on unconverted: A4
    // is 21000 by 29700, which PdfDrawing.cpp divides by 100.
    return Paper{size.media, size.width, size.length, size.left, size.right, size.top, size.bottom};
}

} // namespace

std::optional<PrintQueue> CupsPrintSystem::defaultQueue()
{
    cups_dest_t* const destination = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (destination == nullptr) {
        return std::nullopt;
    }
    PrintQueue queue;
    queue.name = destination->name;
    // Only an explicit "false" counts as refusing; a destination without this option is taken to
    // accept jobs.
    queue.acceptingJobs = optionOf(*destination, "printer-is-accepting-jobs") != "false";
    if (queue.acceptingJobs) {
        queue.paper = defaultPaper(*destination);
    } else {
        queue.stateMessage = stateMessage(*destination);
    }
    cupsFreeDests(1, destination);
    return queue;
}

IPrintSystem::JobStart CupsPrintSystem::createJob(const std::string& queue, const std::string& title,
                                                  const std::string& media)
{
    cups_option_t* options = nullptr;
    int optionCount = 0;
    if (!media.empty()) {
        // cupsAddOption may move the array, hence the pointer's address, and it returns the new
        // count, which cupsFreeOptions needs.
        optionCount = cupsAddOption("media", media.c_str(), optionCount, &options);
    }
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    return job > 0 ? JobStart{job, {}} : JobStart{0, lastCupsError()};
}

std::string CupsPrintSystem::sendDocument(const std::string& queue, int job, std::string_view pdf)
{
    // The final 1 marks this as the job's last document. Start, write and finish make up one
    // request on the same connection, so they must run on one thread in this order.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, "certificate", CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE) {
        return lastCupsError();
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
        // The reason is kept before finishing, since cupsFinishDocument sets the last error anew.
        std::string failure = lastCupsError();
        // The request is still open: finishing it ends it, whatever the server then says.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str());
        return failure;
    }
    // Statuses 0 to 2 count as taken: plain success, success with attributes ignored or
    // substituted, and success with conflicting ones. Anything higher is reported as a failure.
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) > IPP_STATUS_OK_CONFLICTING) {
        return lastCupsError();
    }
    return {};
}

void CupsPrintSystem::cancelJob(const std::string& queue, int job)
{
    // The last argument is the purge flag: 0 cancels the job without purging it.
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
}

} // namespace quorbel
