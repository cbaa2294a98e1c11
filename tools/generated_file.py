"""Writing the build's generated files, shared by the generators in tools/."""

import os
import tempfile


def write_if_changed(path, text):
    """Writes text to path unless the file already holds it, so that what depends on it is not rebuilt;
    the file is replaced whole (a temporary file renamed over it), never left half written."""
    try:
        with open(path, encoding="utf-8") as file:
            if file.read() == text:
                return
    except FileNotFoundError:
        pass
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix="." + os.path.basename(path) + "-")
    try:
        with os.fdopen(handle, "w", encoding="utf-8") as file:
            file.write(text)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise
