#pragma once

namespace ChronicleArchivesNamespace
{

// The Chronicle Archives declare no signals of their own: the archive screen redraws from its controller every frame.
class ChronicleArchiveEvents
{
};

} // namespace ChronicleArchivesNamespace
