"""What a screen reader meets, through the real AT-SPI stack: every question it may ask of a
single-line field is answered, at once and in full."""
import multiprocessing
import os
import subprocess
import sys
import time
import unittest

import pyatspi

CALL_SECONDS = 3  # a question not answered by then hangs the program


def application():
    """The program on the AT-SPI desktop, once it has registered there."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Stubwright" and app.childCount > 0:
                return app
        time.sleep(0.1)
    raise RuntimeError("Stubwright did not appear on the AT-SPI desktop within 20 s")


def states(node):
    return {pyatspi.stateToString(state) for state in node.getState().getStates()}


def spin(milliseconds):
    from gi.repository import GLib
    loop = GLib.MainLoop()
    GLib.timeout_add(milliseconds, loop.quit)
    loop.run()


def events_during(action, *kinds):
    """The events of KINDS, as (type, source name, detail1), while ACTION runs and a moment on.
    ACTION runs here, not in a child: one that could hang has no place here."""
    seen = []

    def note(event):
        seen.append((str(event.type), event.source.name if event.source else None, event.detail1))

    pyatspi.Registry.registerEventListener(note, *kinds)
    try:
        spin(300)  # the program learns of the listener
        action()
        spin(700)
    finally:
        pyatspi.Registry.deregisterEventListener(note, *kinds)
    return seen


def find(node, test):
    if test(node):
        return node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found = find(child, test)
            if found is not None:
                return found
    return None


def text_field(app, name):
    """A single-line field by its name; "Return" is the edit inside the box of the types."""
    if name == "Return":
        box = find(app, lambda n: n.getRoleName() == "combo box" and find(
            n, lambda item: item.getRoleName() == "list item" and item.name == "Integer"))
        return find(box, lambda n: n.getRoleName() == "text")
    return find(app, lambda n: n.getRoleName() == "text" and n.name == name)


def answered(questions):
    """The answers to QUESTIONS, asked in a child process so that a hang fails instead of
    stalling the test."""
    results = multiprocessing.Queue()
    asker = multiprocessing.Process(target=lambda: results.put([ask() for ask in questions]))
    asker.start()
    asker.join(CALL_SECONDS)
    if asker.is_alive():
        asker.kill()
        raise AssertionError("no answer within %d s" % CALL_SECONDS)
    return results.get(timeout=1)


BOUNDARIES = {
    "character": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}

# The single-line fields of the Create page, each with a text typed into it.
FIELDS = [("Name", "ab cd"), ("Form", "TForm1"), ("Return", "Integer")]


class SingleLineFields(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()

    def field(self, name, text):
        field = text_field(self.app, name)
        self.assertIsNotNone(field, "no field " + name)
        field.queryEditableText().setTextContents(text)
        self.assertEqual(field.queryText().getText(0, -1), text)
        return field.queryText()

    def test_every_boundary_at_every_offset_is_answered(self):
        for name, text in FIELDS:
            field = self.field(name, text)
            for boundary, kind in BOUNDARIES.items():
                asked = [(offset, question) for offset in range(len(text) + 1)
                         for question in ("getTextAtOffset", "getTextBeforeOffset",
                                          "getTextAfterOffset")]
                with self.subTest(field=name, boundary=boundary):
                    answers = answered([lambda o=offset, q=question: getattr(field, q)(o, kind)
                                        for offset, question in asked])
                    for (offset, question), (piece, start, end) in zip(asked, answers):
                        if start >= 0:
                            self.assertEqual(piece, text[start:end], (question, offset))

    def test_the_line_is_read_whole(self):
        for name, text in FIELDS:
            field = self.field(name, text)
            with self.subTest(field=name):
                line, = answered([lambda: field.getTextAtOffset(
                    len(text), pyatspi.TEXT_BOUNDARY_LINE_START)])
                self.assertEqual(line[0], text)
                runs = answered([lambda o=offset: tuple(field.getAttributeRun(o, False)[1:])
                                 for offset in range(len(text))])
                self.assertEqual(runs, [(0, len(text))] * len(text))


class ComboBoxes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()

    def test_keep_their_names_and_labels_once_they_hold_a_value(self):
        # A return type typed in makes the kind function.
        text_field(self.app, "Return").queryEditableText().setTextContents("Int64")
        for name, value in (("Type", "function"), ("Return", "Int64")):
            with self.subTest(box=name):
                box = find(self.app, lambda n: n.getRoleName() == "combo box" and find(
                    n, lambda item: item.getRoleName() == "list item" and item.name == value))
                self.assertEqual(box.name, name)
                labels = [target.name for relation in box.getRelationSet()
                          if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                          for target in (relation.getTarget(i)
                                         for i in range(relation.getNTargets()))]
                self.assertEqual(labels, [name])


class SiteLink(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()

    def test_is_a_link_that_takes_the_focus_and_opens_the_site(self):
        tab = find(self.app, lambda n: n.getRoleName() == "page tab" and n.name == "About")
        answered([lambda: tab.queryAction().doAction(0)])
        link = find(self.app, lambda n: n.name == "Site" and n.getRoleName() != "label")
        self.assertIsNotNone(link)
        self.assertEqual(link.getRoleName(), "link")
        self.assertTrue(link.getState().contains(pyatspi.STATE_FOCUSABLE))
        action = link.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        answered([lambda: action.doAction(names.index("Press"))])
        # Opening the site first says so, as a click does.
        deadline = time.monotonic() + 5
        notice = None
        while notice is None and time.monotonic() < deadline:
            notice = find(self.app, lambda n: n.name == "Opening site on your default browser...")
            time.sleep(0.1)
        self.assertIsNotNone(notice, "no notice that the site opens")
        box = notice.parent
        ok = find(box, lambda n: n.getRoleName() == "push button" and n.name == "OK")
        answered([lambda: ok.queryAction().doAction(0)])


class PageTabs(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()

    def tab(self, name):
        return find(self.app, lambda n: n.getRoleName() == "page tab" and n.name == name)

    def test_the_chosen_tab_is_selected_and_the_list_keeps_its_name(self):
        for chosen in ("Result", "Create"):
            with self.subTest(chosen=chosen):
                left = [name for name in ("Create", "Result", "About")
                        if "selected" in states(self.tab(name))]
                self.assertEqual(len(left), 1)
                press = self.tab(chosen).queryAction()
                seen = events_during(lambda: press.doAction(0), "object:state-changed:selected")
                self.assertIn(("object:state-changed:selected", chosen, 1), seen)
                self.assertIn(("object:state-changed:selected", left[0], 0), seen)
                self.assertEqual([name for name in ("Create", "Result", "About")
                                  if "selected" in states(self.tab(name))], [chosen])
                self.assertEqual(self.tab(chosen).parent.name, "Pages")


def focused_objects(app):
    found = []

    def walk(node):
        if "focused" in states(node):
            found.append((node.getRoleName(), node.name))
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child)

    walk(app)
    return found


class Announcements(unittest.TestCase):
    """Each action that moves no focus says what it did. First of the classes, on the window as
    it opens."""

    @classmethod
    def setUpClass(cls):
        cls.app = application()
        subprocess.run(["xdotool", "search", "--name", "^Stubwright$", "windowfocus", "--sync"],
                       check=True, timeout=10)

    def said(self, action):
        seen = events_during(action, "object:state-changed:showing")
        return [name for kind, name, detail in seen if detail == 1 and name]

    def test_each_action_says_what_it_did(self):
        grid = find(self.app, lambda n: n.getRoleName() == "table")
        answered([lambda: grid.queryComponent().grabFocus()])
        spin(300)
        subprocess.run(["xdotool", "key", "Left", "a", "Return"], check=True)  # row 1: a
        # Ctrl+Plus inserts as Insert does, for readers that take Insert for themselves.
        for keys, expected in ((["Insert"], "Inserted row 1"), (["Escape"], "Removed row 1"),
                               (["ctrl+plus"], "Inserted row 1"), (["Escape"], "Removed row 1"),
                               (["ctrl+Delete"], "Removed row 1")):
            with self.subTest(keys=keys):
                self.assertIn(expected, self.said(
                    lambda: subprocess.run(["xdotool", "key", *keys], check=True)))

        new = find(self.app, lambda n: n.getRoleName() == "push button" and n.name == "New")
        self.assertIn("New method",
                      self.said(lambda: answered([lambda: new.queryAction().doAction(0)])))

        holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard"],
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            holder.stdin.write(b"function Sum(A, B: Integer): Integer;")
            holder.stdin.close()
            spin(300)
            answered([lambda: grid.queryComponent().grabFocus()])
            spin(300)
            self.assertIn("Filled from the clipboard: function Sum, 2 parameters", self.said(
                lambda: subprocess.run(["xdotool", "key", "ctrl+shift+v"], check=True)))
        finally:
            holder.kill()
            holder.wait()
            answered([lambda: new.queryAction().doAction(0)])  # as the other classes expect
            spin(300)


class Focus(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()
        # With no window manager the window has the keyboard only when given it.
        subprocess.run(["xdotool", "search", "--name", "^Stubwright$", "windowfocus", "--sync"],
                       check=True, timeout=10)

    def test_exactly_one_object_is_focused(self):
        create = find(self.app, lambda n: n.getRoleName() == "page tab" and n.name == "Create")
        answered([lambda: create.queryAction().doAction(0)])
        grid = find(self.app, lambda n: n.getRoleName() == "table")
        tabs = find(self.app, lambda n: n.getRoleName() == "page tab list")
        name = text_field(self.app, "Name")
        name.queryEditableText().setTextContents("")
        for control, expected in ((grid, ("table cell", "Type, row 1, blank")),
                                  (tabs, ("page tab", "Create")), (name, ("text", "Name"))):
            with self.subTest(focus=expected):
                answered([lambda: control.queryComponent().grabFocus()])
                spin(300)
                self.assertEqual(focused_objects(self.app), [expected])

    def test_a_closed_list_leaves_no_item_focused(self):
        kind = find(self.app, lambda n: n.getRoleName() == "combo box" and n.name == "Type")
        show = kind.queryAction()
        answered([lambda: kind.queryComponent().grabFocus()])
        for _ in range(2):  # open, then closed again
            answered([lambda: show.doAction(0)])
            spin(300)
        name = text_field(self.app, "Name")
        answered([lambda: name.queryComponent().grabFocus()])
        spin(300)
        self.assertEqual(focused_objects(self.app), [("text", "Name")])


class Grid(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()
        subprocess.run(["xdotool", "search", "--name", "^Stubwright$", "windowfocus", "--sync"],
                       check=True, timeout=10)

    def test_a_move_focuses_the_cell_moved_to(self):
        grid = find(self.app, lambda n: n.getRoleName() == "table")
        answered([lambda: grid.queryComponent().grabFocus()])
        spin(300)
        (_, cell), = focused_objects(self.app)
        seen = events_during(lambda: subprocess.run(["xdotool", "key", "Tab"], check=True),
                             "object:state-changed:focused")
        moved_to = [name for kind, name, detail in seen if detail == 1]
        self.assertEqual(len(moved_to), 1, seen)
        self.assertRegex(moved_to[0], r"^(Parameter Name|Type), row \d+, ")
        self.assertNotEqual(moved_to[0], cell)

    def test_the_cell_editor_is_named_after_its_column(self):
        grid = find(self.app, lambda n: n.getRoleName() == "table")
        answered([lambda: grid.queryComponent().grabFocus()])
        spin(300)
        (_, cell), = focused_objects(self.app)
        column = cell.split(",")[0]  # "Type, row 1, blank"
        seen = events_during(lambda: subprocess.run(["xdotool", "key", "F2"], check=True),
                             "object:state-changed:focused")
        self.assertIn(("object:state-changed:focused", column, 1), seen)
        subprocess.run(["xdotool", "key", "Escape"], check=True)


class OnlyWhatAUserMeets(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.app = application()

    def everything(self):
        found = []

        def walk(node):
            found.append(node)
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child)

        walk(self.app)
        return found

    def test_the_window_is_a_frame_with_no_layers(self):
        self.assertEqual(self.app.getChildAtIndex(0).getRoleName(), "frame")
        roles = {node.getRoleName() for node in self.everything()}
        self.assertNotIn("layered pane", roles)
        self.assertNotIn("table row header", roles)

    def test_no_unnamed_list_items_and_no_focusable_object_without_a_size(self):
        for node in self.everything():
            role = node.getRoleName()
            with self.subTest(role=role, name=node.name):
                if role == "list item":
                    self.assertTrue(node.name)
                if "focusable" in states(node) and "showing" in states(node):
                    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    self.assertGreater(extents.width * extents.height, 0)


def tearDownModule():
    """After every test has used the program: Qt complained of nothing."""
    with open(os.environ["PROGRAM_OUTPUT"]) as output:
        complaints = [line for line in output if "Fix my children" in line]
    if complaints:
        raise AssertionError("Qt complained %d times: %s" % (len(complaints), complaints[0]))


if __name__ == "__main__":
    unittest.main(verbosity=1)
