"""stubwright-lsp as an editor meets it, through our own client over the real process's pipes:
framing, the lifecycle and its exit status, JSON-RPC errors, and the diagnostics of a unit.

Usage: protocol_client_test.py SERVER VERSION"""
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

from lsp_client import (CONTENT_MODIFIED, INVALID_PARAMS, INVALID_REQUEST, METHOD_NOT_FOUND, NULL,
                        PARSE_ERROR, SERVER_NOT_INITIALIZED, WAIT_SECONDS, ServerTestCase,
                        encoded, framed)

VERSION = ""  # the project's version, which the server reports
TYPE = b"application/vscode-jsonrpc; charset=utf-8"

# Two methods without a body; the comment before Sum puts characters of two and four UTF-8 bytes
# (one and two UTF-16 units) before the name on its line.
UNIT = """unit Shapes;

interface

type
  TMain = class
    { Größe 😀 } function Sum(A, B: Integer): Integer;
    procedure Done; virtual; abstract;
  end;

procedure Plain;

implementation

end.
"""
SUM_LINE = 6


COMMENT = "Größe 😀"
# What has no body, as (declaration, name, message).
MISSING = [("function Sum", "Sum", "No body for TMain.Sum"),
           ("procedure Plain;", "Plain", "No body for Plain")]


def column(line, index, encoding):
    """Where the character at INDEX of LINE stands, counted in ENCODING's units."""
    if encoding == "utf-8":
        return len(line[:index].encode("utf-8"))
    return len(line[:index].encode("utf-16-le")) // 2


def hints(text, encoding):
    """The diagnostics TEXT is to get: a hint on the name of each method without a body."""
    expected = []
    for number, line in enumerate(text.split("\n")):
        for declaration, name, message in MISSING:
            if declaration in line:
                start = column(line, line.index(name), encoding)
                expected.append({"range": {"start": {"line": number, "character": start},
                                           "end": {"line": number, "character": start + len(name)}},
                                 "severity": 4, "source": "stubwright", "message": message})
    return expected


def did_open(uri, text=UNIT):
    return {"jsonrpc": "2.0", "method": "textDocument/didOpen", "params": {"textDocument": {
        "uri": uri, "languageId": "pascal", "version": 1, "text": text}}}


def code_action(uri, line=SUM_LINE):
    position = {"line": line, "character": 0}
    return {"textDocument": {"uri": uri}, "range": {"start": position, "end": position},
            "context": {"diagnostics": []}}


def max_content_bytes():
    """The server's limit, as its framing states it."""
    header = os.path.join(os.path.dirname(__file__), "..", "..", "Framing.h")
    with open(header, encoding="utf-8") as text:
        product = re.search(r"kMaxContentBytes = ([0-9* ]+);", text.read()).group(1)
    return math.prod(int(factor) for factor in product.split("*"))


def initialize_params():
    return {"processId": None, "rootUri": None, "capabilities": {}}


class TestCase(ServerTestCase):
    def open_unit(self, server):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        uri = "file://" + os.path.join(folder.name, "Shapes.pas")
        server.write(framed(encoded(did_open(uri))))
        return uri


class Lifecycle(TestCase):
    def test_initialize_offers_utf8_only_to_a_client_that_takes_it(self):
        cases = [(None, "utf-16"), (["utf-16"], "utf-16"), (["utf-32"], "utf-16"),
                 (["utf-8"], "utf-8"), (["utf-8", "utf-16"], "utf-8")]
        for offered, encoding in cases:
            with self.subTest(offered=offered):
                server = self.start()
                result = server.initialize(offered)
                self.assertEqual(result["capabilities"], {
                    "positionEncoding": encoding,
                    "textDocumentSync": {"openClose": True, "change": 2,
                                         "save": {"includeText": False}},
                    "codeActionProvider": {"codeActionKinds": ["quickfix", "source"]},
                    "definitionProvider": True,
                    "declarationProvider": True,
                    "implementationProvider": True,
                    "documentSymbolProvider": True,
                })
                self.assertEqual(result["serverInfo"],
                                 {"name": "stubwright-lsp", "version": VERSION})
                server.error(server.request("initialize", initialize_params()), INVALID_REQUEST)

    def test_requests_wait_for_initialize_and_notifications_are_dropped(self):
        server = self.start()
        uri = self.open_unit(server)
        for method, params in [("textDocument/codeAction", code_action(uri)), ("shutdown", None)]:
            with self.subTest(method):
                server.error(server.request(method, params), SERVER_NOT_INITIALIZED)
        server.initialize()
        server.answers()
        self.assertNotIn("textDocument/publishDiagnostics",
                         [n["method"] for n in server.notifications])

    def test_after_shutdown_every_request_is_refused(self):
        server = self.start()
        server.initialize()
        uri = self.open_unit(server)
        response = server.response(server.request("shutdown"))
        self.assertIn("result", response)
        self.assertIsNone(response["result"])
        for method, params in [("textDocument/codeAction", code_action(uri)), ("shutdown", None),
                               ("initialize", initialize_params()),
                               ("stubwright/noSuchRequest", None)]:
            with self.subTest(method):
                server.error(server.request(method, params), INVALID_REQUEST)
        server.notify("exit")
        self.assertEqual(server.exit_status(), 0)

    def test_exit_status(self):
        # Steps that end in exit leave the input open: the notification alone ends the process.
        cases = [
            ("exit after shutdown", ["initialize", "shutdown", "exit"], 0),
            # Eglot's way: a null params is the same as none.
            ("both with params null", ["initialize", "shutdown null", "exit null"], 0),
            ("exit without shutdown", ["initialize", "exit"], 1),
            ("exit before initialize", ["exit"], 1),
            ("input closed after shutdown", ["initialize", "shutdown", "close"], 1),
            ("input closed without exit", ["initialize", "close"], 1),
            ("input closed at once", ["close"], 1),
        ]
        for name, steps, status in cases:
            with self.subTest(name):
                server = self.start()
                for step in steps:
                    if step == "initialize":
                        server.initialize()
                    elif step.startswith("shutdown"):
                        params = NULL if step.endswith("null") else None
                        self.assertIsNone(server.result(server.request("shutdown", params)))
                    elif step.startswith("exit"):
                        server.notify("exit", NULL if step.endswith("null") else None)
                    else:
                        server.close_input()
                self.assertEqual(server.exit_status(), status)

    def test_version_and_help(self):
        for argument in ["--version", "--help"]:
            with self.subTest(argument):
                run = subprocess.run([self.program, argument], stdin=subprocess.DEVNULL,
                                     capture_output=True, timeout=WAIT_SECONDS)
                self.assertEqual(run.returncode, 0, run.stderr)
                self.assertIn(VERSION.encode() if argument == "--version" else b"stubwright-lsp",
                              run.stdout)

    def test_stdio_is_the_transport_clients_may_name(self):
        server = self.start("--stdio")
        server.initialize()
        server.answers()
        self.assertIsNone(server.result(server.request("shutdown")))
        server.notify("exit")
        self.assertEqual(server.exit_status(), 0)

    def test_other_transports_are_refused(self):
        for arguments in [["--pipe"], ["--pipe=/tmp/lsp.sock"], ["--pipe", "/tmp/lsp.sock"],
                          ["--socket"], ["--socket=5007"], ["--socket", "5007"], ["--port=5007"],
                          ["--node-ipc"], ["--stdio", "--socket=5007"]]:
            with self.subTest(arguments):
                run = subprocess.run([self.program, *arguments], stdin=subprocess.DEVNULL,
                                     capture_output=True, timeout=WAIT_SECONDS)
                self.assertEqual(run.returncode, 2, run.stderr)
                self.assertEqual(run.stdout, b"")
                transport = [a for a in arguments if a != "--stdio"][0].split("=")[0]
                self.assertEqual(run.stderr.decode(), "stubwright-lsp: %s is not supported: the "
                                 "server talks only over standard input and output (--stdio)\n"
                                 % transport)


class Framing(TestCase):
    def test_messages_fed_in_tiny_pieces(self):
        server = self.start()
        initialize = server.request_message("initialize", initialize_params())
        server.write(framed(encoded(initialize)), piece=1, pause=0.001)
        self.assertIn("capabilities", server.result(initialize["id"]))
        # Pieces of three bytes cut the comment's characters in two.
        server.write(framed(encoded(did_open("file:///tmp/Shapes.pas"))), piece=3, pause=0.001)
        params = server.notification("textDocument/publishDiagnostics")["params"]
        self.assertEqual(sorted(d["message"] for d in params["diagnostics"]),
                         ["No body for Plain", "No body for TMain.Sum"])

    def test_several_messages_in_one_write(self):
        server = self.start()
        server.initialize()
        uri = "file:///tmp/Shapes.pas"
        actions = server.request_message("textDocument/codeAction", code_action(uri))
        unknown = server.request_message("stubwright/noSuchRequest")
        server.write(b"".join(framed(encoded(m)) for m in [did_open(uri), actions, unknown]))
        titles = [action["title"] for action in server.result(actions["id"])]
        self.assertIn("Create all missing bodies", titles)
        server.error(unknown["id"], METHOD_NOT_FOUND)
        self.assertEqual([n["params"]["uri"] for n in server.notifications
                          if n["method"] == "textDocument/publishDiagnostics"], [uri])

    def test_lengths_count_bytes(self):
        server = self.start()
        server.initialize()
        # The answer repeats the id, so its content holds the same characters.
        for request_id in ["größe", "😀", "ä" * 3000]:
            with self.subTest(request_id=request_id[:8]):
                message = {"jsonrpc": "2.0", "id": request_id, "method": "stubwright/noSuchRequest"}
                server.write(framed(encoded(message)))
                server.error(request_id, METHOD_NOT_FOUND)

    def test_headers_written_otherwise(self):
        server = self.start()
        server.initialize()
        cases = [
            ("Content-Type first", b"Content-Type: %s\r\nContent-Length: %%d\r\n\r\n" % TYPE),
            ("Content-Type after", b"Content-Length: %%d\r\nContent-Type: %s\r\n\r\n" % TYPE),
            ("name in lower case", b"content-length: %d\r\n\r\n"),
        ]
        for name, header in cases:
            with self.subTest(name):
                message = server.request_message("stubwright/noSuchRequest")
                content = encoded(message)
                server.write(header % len(content) + content)
                server.error(message["id"], METHOD_NOT_FOUND)


class Errors(TestCase):
    def test_unreadable_header_is_passed_over(self):
        server = self.start()
        server.initialize()
        body = encoded(server.request_message("stubwright/neverAnswered"))
        cases = [  # the bytes, the parse errors they earn
            ("no Content-Length", b"Content-Type: %s\r\n\r\n" % TYPE + body, 1),
            ("length not a number", b"Content-Length: twelve\r\n\r\n" + body, 1),
            ("length with a tail", b"Content-Length: 12x\r\n\r\n", 1),
            ("negative length", b"Content-Length: -1\r\n\r\n", 1),
            ("empty length", b"Content-Length: \r\n\r\n", 1),
            ("line without a colon", b"Content-Length 12\r\n\r\n" + body, 1),
            ("lines ended by LF alone", b"Content-Length: %d\n\n" % len(body) + body, 1),
            # The content cut short is no JSON, and its rest no header.
            ("length too short", b"Content-Length: 9\r\n\r\n" + body, 2),
        ]
        for name, data, errors in cases:
            with self.subTest(name):
                # In one write with what follows, as a client's next request may come.
                after = server.request_message("stubwright/noSuchRequest")
                server.write(data + framed(encoded(after)))
                for _ in range(errors):
                    server.error(None, PARSE_ERROR)
                server.error(after["id"], METHOD_NOT_FOUND)
                server.answers()

    def test_content_past_the_limit_is_passed_over(self):
        server = self.start()
        server.initialize()
        length = max_content_bytes() + 1
        # A whole request inside the content is passed over with the rest.
        content = framed(encoded(server.request_message("stubwright/neverAnswered")))
        server.write(b"Content-Length: %d\r\n\r\n" % length + content.ljust(length, b" "))
        server.error(None, PARSE_ERROR)
        server.answers()

    def test_unreadable_content(self):
        server = self.start()
        server.initialize()
        cases = [  # content, error, the ids the error may carry
            ("JSON cut short", b'{"jsonrpc": "2.0", "id": 1, "method": ', PARSE_ERROR, [None]),
            ("empty content", b"", PARSE_ERROR, [None]),
            ("no JSON at all", b"shutdown", PARSE_ERROR, [None]),
            ("an array", b"[1, 2]", INVALID_REQUEST, [None]),
            ("a number", b"42", INVALID_REQUEST, [None]),
            ("null", b"null", INVALID_REQUEST, [None]),
            ("method not a string", b'{"jsonrpc": "2.0", "id": 9, "method": 7}', INVALID_REQUEST,
             [None, 9]),
            ("no method", b'{"jsonrpc": "2.0", "id": 10, "params": {}}', INVALID_REQUEST,
             [None, 10]),
        ]
        for name, content, code, ids in cases:
            with self.subTest(name):
                server.write(framed(content))
                response = server.next_response()
                self.assertIn(response["id"], ids, response)
                self.assertError(response, code)
                server.answers()

    def test_unknown_method(self):
        server = self.start()
        server.initialize()
        for method in ["stubwright/noSuchRequest", "textDocument/hover", "$/noSuchRequest"]:
            with self.subTest(method):
                server.error(server.request(method, {}), METHOD_NOT_FOUND)

    def test_unknown_and_optional_notifications_are_ignored(self):
        server = self.start()
        server.initialize()
        for method, params in [("stubwright/noSuchNotification", {}),
                               ("$/cancelRequest", {"id": 1}), ("$/setTrace", {"value": "off"}),
                               ("$/noSuchNotification", None),
                               ("workspace/didChangeConfiguration", {"settings": {}})]:
            server.notify(method, params)
        server.answers()  # the first response to come must be this request's

    def test_invalid_params(self):
        server = self.start()
        server.initialize()
        uri = self.open_unit(server)
        cases = [
            ("no params", None),
            ("params an array", [uri]),
            ("no range", {"textDocument": {"uri": uri}, "context": {"diagnostics": []}}),
            ("uri a number", {**code_action(uri), "textDocument": {"uri": 5}}),
            ("line a string", {**code_action(uri), "range": {"start": {"line": "6", "character": 0},
                                                              "end": {"line": 6, "character": 0}}}),
        ]
        for name, params in cases:
            with self.subTest(name):
                server.error(server.request("textDocument/codeAction", params), INVALID_PARAMS)

    def test_notifications_with_invalid_params_do_no_harm(self):
        server = self.start()
        server.initialize()
        uri = self.open_unit(server)
        document = {"uri": uri, "version": 2}
        past_the_end = {"start": {"line": 900, "character": 0},
                        "end": {"line": 900, "character": 9}}
        for method, params in [
            ("textDocument/didOpen", {}),
            ("textDocument/didOpen", {"textDocument": {"uri": uri, "text": 5}}),
            ("textDocument/didChange", {"textDocument": document, "contentChanges": "x"}),
            ("textDocument/didChange", {"textDocument": document, "contentChanges": [
                {"range": {"start": {"line": 900}}, "text": "x"}]}),
            ("textDocument/didChange", {"textDocument": document, "contentChanges": [
                {"range": past_the_end, "text": "x"}]}),
            ("textDocument/didClose", []),
        ]:
            server.notify(method, params)
        server.answers()


class Diagnostics(TestCase):
    def published(self, server, uri):
        params = server.notification("textDocument/publishDiagnostics")["params"]
        self.assertEqual(params["uri"], uri)
        found = [{key: d.get(key) for key in ["range", "severity", "source", "message"]}
                 for d in params["diagnostics"]]
        return sorted(found, key=lambda d: (d["range"]["start"]["line"],
                                            d["range"]["start"]["character"]))

    def test_missing_bodies_are_hinted_at_their_names(self):
        line = UNIT.split("\n")[SUM_LINE]
        at = line.index(COMMENT)
        for offered, encoding in [(None, "utf-16"), (["utf-8", "utf-16"], "utf-8")]:
            with self.subTest(encoding=encoding):
                server = self.start()
                server.initialize(offered)
                uri = self.open_unit(server)
                self.assertEqual(self.published(server, uri), hints(UNIT, encoding))
                # The comment replaced by an edit whose range is counted in the same units.
                comment = {"start": {"line": SUM_LINE, "character": column(line, at, encoding)},
                           "end": {"line": SUM_LINE,
                                   "character": column(line, at + len(COMMENT), encoding)}}
                server.notify("textDocument/didChange", {
                    "textDocument": {"uri": uri, "version": 2},
                    "contentChanges": [{"range": comment, "text": "x"}]})
                self.assertEqual(self.published(server, uri),
                                 hints(UNIT.replace(COMMENT, "x"), encoding))
                server.notify("textDocument/didChange", {
                    "textDocument": {"uri": uri, "version": 3}, "contentChanges": [{"text": UNIT}]})
                self.assertEqual(self.published(server, uri), hints(UNIT, encoding))


class Actions(TestCase):
    def test_edits_of_many_bodies_come_when_the_client_resolves_them(self):
        server = self.start()
        result = server.initialize(capabilities={"textDocument": {"codeAction": {
            "dataSupport": True, "resolveSupport": {"properties": ["edit"]}}}})
        self.assertTrue(result["capabilities"]["codeActionProvider"]["resolveProvider"])
        uri = self.open_unit(server)
        actions = {a["title"]: a for a in server.result(server.request("textDocument/codeAction",
                                                                       code_action(uri)))}
        self.assertIn("edit", actions["Create body of TMain.Sum"])
        lazy = actions["Create all missing bodies"]
        self.assertNotIn("edit", lazy)
        edits = server.result(server.request("codeAction/resolve", lazy))["edit"]["changes"][uri]
        self.assertEqual(len(edits), 1)
        self.assertIn("function TMain.Sum(A:Integer; B:Integer):Integer;", edits[0]["newText"])
        server.notify("textDocument/didChange", {"textDocument": {"uri": uri, "version": 2},
                                                 "contentChanges": [{"text": UNIT + "\n"}]})
        server.error(server.request("codeAction/resolve", lazy), CONTENT_MODIFIED)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[-1])
    ServerTestCase.program, VERSION = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
