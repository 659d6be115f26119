/*
 * Fills the adapter settings from the children of one command element, in a fixed order, and
 * succeeds only if every read does.
 */
#include "AdapterConfigCommandParser.h"
#include "XmlElementReaders.h"

namespace Nolva {

bool AdapterConfigCommandParser::parse(const tinyxml2::XMLElement *element,
                                       AdapterConfigArgs &args) const
{
    // The chain stops at the first failure, so args may then be partly filled. The element test
    // must precede FirstChildElement, which dereferences it.
    return readBoolChild(element, "AlarmOn", args.AlarmOn) && element &&
           readString(element->FirstChildElement("Alias"), args.Alias) &&
           readBoolChild(element, "AutoRebuild", args.AutoRebuild) &&
           readIntChild(element, "DiskCheckSpeed", args.DiskCheckSpeed) &&
           readIntChild(element, "InitSpeed", args.InitSpeed) &&
           readIntChild(element, "MigrateSpeed", args.MigrateSpeed) &&
           readIntChild(element, "RebuildSpeed", args.RebuildSpeed) &&
           readBoolChild(element, "SMARTPoll", args.SMARTPoll) &&
           readIntChild(element, "SyncSpeed", args.SyncSpeed);
}

} // namespace Nolva
