"""A package through corvane-inspect --manifest and corvane-pack again, and its bytes to compare."""

from pathlib import Path

from hostrun import Machine, pack_file


def package_bytes(package: Path) -> list[bytes]:
    """The package file, then each volume beside it (.002, .003 ...)."""
    volumes = [package.read_bytes()]
    while (volume := package.with_suffix(f".{len(volumes) + 1:03d}")).exists():
        volumes.append(volume.read_bytes())
    return volumes


def repack_through_manifest(machine: Machine, package: Path, folder: Path) -> Path:
    """Rewrites the package as folder/rewritten/manifest.json and packs that into folder/again, without
    programs of a win32 build but those the manifest names; returns the new package."""
    rewritten = folder / "rewritten"
    result = machine.inspect("--manifest", str(rewritten), str(package))
    if result.returncode != 0:
        raise AssertionError(f"--manifest ended with {result.returncode}: {result.stderr}")
    (folder / "again").mkdir(parents=True)
    return pack_file(rewritten / "manifest.json", folder / "again" / package.name)
