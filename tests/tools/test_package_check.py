"""The package check's own reasoning, on a made-up package database and trace."""

import unittest

from package_check import Use, closure, excluded, missing_packages, parse_diversions, parse_search, parse_status, \
    parse_trace

STATUS = "\n".join("\t".join(fields) for fields in [
    ("game-tools", "ii ", "", "libfoo1 (>= 2), pager | less, mail-agent", "base-lib"),
    ("libfoo1:amd64", "ii ", "", "libbar1:any", ""),
    ("libbar1:amd64", "ii ", "", "libfoo1", ""),  # a cycle
    ("less", "ii ", "", "", ""),
    ("more", "ii ", "pager", "", ""),
    ("postbox", "ii ", "mail-agent (= 1)", "", ""),
    ("base-lib", "ii ", "", "", ""),
    ("removed-tool", "rc ", "", "libgone", ""),
    ("recommended", "ii ", "", "", ""),
])


class ClosureTest(unittest.TestCase):
    def test_dependencies_alternatives_and_virtual_packages(self):
        packages = parse_status(STATUS)
        self.assertNotIn("removed-tool", packages)
        self.assertEqual(closure(["game-tools"], packages),
                         {"game-tools", "libfoo1", "libbar1", "less", "more", "postbox", "base-lib"})
        # A name that nothing installed brings stays itself, so that the check can say it is missing.
        self.assertEqual(closure(["absent"], packages), {"absent"})


class MappingTest(unittest.TestCase):
    def test_a_trace_gives_the_resolved_path_of_opens_and_the_named_one_of_programs(self):
        trace = [
            'execve("/usr/bin/import", ["import", "-window"], 0x7ffd /* 30 vars */) = 0',
            'openat(AT_FDCWD</srv/game>, "fonts/a.pcf", O_RDONLY) = 3</usr/share/fonts/X11/misc/a\\"b.pcf>',
            '123  openat(AT_FDCWD</srv/game>, "/lib/x86_64-linux-gnu/libc.so.6", O_RDONLY)'
            ' = 4</usr/lib/x86_64-linux-gnu/libc.so.6>',
            'openat(AT_FDCWD</srv/game>, "relative", O_RDONLY) = 5</srv/game/relative>',
            'openat(AT_FDCWD</srv/game>, "/usr/share/caf\\303\\251", O_RDONLY) = 6</usr/share/caf\\303\\251>',
            '+++ exited with 0 +++',
        ]
        self.assertEqual(list(parse_trace(trace)), [
            (True, "/usr/bin/import"), (False, '/usr/share/fonts/X11/misc/a"b.pcf'),
            (False, "/usr/lib/x86_64-linux-gnu/libc.so.6"), (False, "/srv/game/relative"), (False, "/usr/share/café")])

    def test_owners_across_merged_folders_compiled_modules_and_diversions(self):
        search = "\n".join([
            "libc6:amd64: /lib/x86_64-linux-gnu/libc.so.6",
            "python3-yaml: /usr/lib/python3/dist-packages/yaml/__init__.py",
            "diversion by dash from: /bin/sh",
            "diversion by dash to: /bin/sh.distrib",
            "dash, bash: /bin/sh",
            "xfonts-base, xfonts-other: /usr/share/fonts/X11/misc/6x13.pcf.gz",
            "imagemagick-6.q16: /usr/bin/import-im6.q16",
        ])
        diversions = parse_diversions("diversion of /bin/sh to /bin/sh.distrib by dash\n"
                                      "local diversion of /etc/tool.cnf to /etc/tool.cnf.distrib")
        owners = parse_search(search, diversions)
        uses = {path: Use({"play.test_window"}) for path in [
            "/usr/lib/x86_64-linux-gnu/libc.so.6",
            "/usr/lib/python3/dist-packages/yaml/__pycache__/__init__.cpython-311.pyc",
            "/bin/sh", "/bin/sh.distrib", "/usr/share/fonts/X11/misc/6x13.pcf.gz", "/etc/ld.so.cache",
            "/usr/bin/import", "/etc/tool.cnf"]}
        # The program's name is an alternative's link, which leads to the program itself.
        links = {"/usr/bin/import": "/usr/bin/import-im6.q16"}
        everything = {"libc6", "python3-yaml", "dash", "bash", "xfonts-other", "imagemagick-6.q16"}

        def check(allowed):
            return missing_packages(uses, owners, allowed, resolve=lambda path: links.get(path, path))

        missing, unowned = check(everything)
        self.assertEqual((missing, unowned), ({}, ["/etc/ld.so.cache", "/etc/tool.cnf"]))
        compiled = next(path for path in uses if "yaml" in path)
        for absent, path in [("bash", "/bin/sh.distrib"), ("python3-yaml", compiled),
                             ("imagemagick-6.q16", "/usr/bin/import")]:
            with self.subTest(absent):
                self.assertEqual(check(everything - {absent})[0], {absent: [(path, ["play.test_window"])]})

    def test_the_checkout_and_scratch_places_are_left_out_but_not_their_neighbours(self):
        places = ["/srv/kx", "/tmp"]
        for path, left_out in [("/srv/kx/build/kx", True), ("/srv/kx", True), ("/srv/kx-other/a", False),
                               ("/tmp/x", True), ("/tmpfoo", False), ("/usr/bin/Xvfb", False)]:
            with self.subTest(path):
                self.assertEqual(excluded(path, places), left_out)
