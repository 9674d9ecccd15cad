"""Reads an installation log as a complete one must be: every line ended by CR LF, the header with
its counted special folders and components, and the files, registry, file-type and server sections
each closed by its terminator, with nothing after the last."""

from dataclasses import dataclass

# Lines from the format number to the uninstall command line: format, title, year, month, day,
# company, product, version, six uninstaller texts, the uninstall command line.
HEADER_LINES = 15


@dataclass(frozen=True)
class Log:
    title: str
    components: list[tuple[str, str]]  # each component's name and flag letters
    files: list[str]
    registry: list[str]
    file_types: list[list[str]]  # each record's lines, its "%" left out
    servers: list[str]


class MalformedLog(ValueError):
    pass


def parse_log(data: bytes) -> Log:
    """The log's sections; raises MalformedLog for a log that is cut short or otherwise broken."""
    text = data.decode("cp1252")
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        raise MalformedLog("a line without its CR LF")
    lines = iter(text[:-2].split("\r\n"))

    def line() -> str:
        try:
            return next(lines)
        except StopIteration:
            raise MalformedLog("the log ends early") from None

    def number() -> int:
        value = line()
        if not value.isdigit():
            raise MalformedLog(f"{value!r} is not a count")
        return int(value)

    def section(terminator: str = "%%%") -> list[str]:
        entries = []
        while (entry := line()) != terminator:
            entries.append(entry)
        return entries

    first = line()
    while first.startswith(";"):
        first = line()
    header = [first] + [line() for _ in range(HEADER_LINES - 1)]
    if header[0] != "1":
        raise MalformedLog(f"format {header[0]!r}")
    for _ in range(3 * number()):  # special folders
        line()
    components = [(line(), line()) for _ in range(number())]
    files, registry = section(), section()
    file_types = []
    while (extension := line()) != "%%%":
        file_types.append([extension] + section("%"))
    servers = section()
    if next(lines, None) is not None:
        raise MalformedLog("lines after the server section")
    return Log(header[1], components, files, registry, file_types, servers)
