"""A small Language Server Protocol client for tests: it runs the server as a process, writes
framed messages to its input and reads its output strictly, so that every byte the server writes
there must belong to a framed JSON-RPC message. No wait lasts longer than WAIT_SECONDS."""
import json
import os
import queue
import subprocess
import threading
import time
import unittest

WAIT_SECONDS = 10  # generous for the sanitizer builds; a hang fails instead of stalling ctest

PARSE_ERROR = -32700
INVALID_REQUEST = -32600
METHOD_NOT_FOUND = -32601
INVALID_PARAMS = -32602
SERVER_NOT_INITIALIZED = -32002
CONTENT_MODIFIED = -32801

NULL = object()  # as params, sent as "params": null

CONTENT_TYPES = (b"application/vscode-jsonrpc; charset=utf-8",
                 b"application/vscode-jsonrpc; charset=utf8")


def framed(content):
    return b"Content-Length: %d\r\n\r\n" % len(content) + content


def encoded(message):
    return json.dumps(message, ensure_ascii=False).encode("utf-8")


class OutputReader(threading.Thread):
    """Cuts the server's output into messages: a header of Content-Length and at most
    Content-Type, then that many bytes of a UTF-8 JSON-RPC 2.0 object. Anything else is a fault,
    kept with the bytes it concerns; nothing after it is read as messages."""

    def __init__(self, stream):
        super().__init__(daemon=True)
        self.stream = stream
        self.messages = queue.Queue()  # the messages, then None at the end or at a fault
        self.fault = None
        self.rest = b""  # what was left unread at the end of the output

    def run(self):
        buffer = b""
        while chunk := os.read(self.stream.fileno(), 65536):
            buffer += chunk
            if self.fault is None:
                buffer = self.cut(buffer)
                if self.fault:
                    self.messages.put(None)
        self.rest = buffer
        if self.fault is None:
            self.messages.put(None)

    def cut(self, buffer):
        while (header_end := buffer.find(b"\r\n\r\n")) >= 0:
            length = None
            for line in buffer[:header_end].split(b"\r\n"):
                name, _, value = line.partition(b": ")
                if name == b"Content-Length" and value.isdigit():
                    length = int(value)
                elif not (name == b"Content-Type" and value in CONTENT_TYPES):
                    self.fault = "not a header line: %r" % line
                    return buffer
            if length is None:
                self.fault = "a header without Content-Length: %r" % buffer[:header_end]
                return buffer
            start = header_end + 4
            if len(buffer) < start + length:
                return buffer
            content = buffer[start:start + length]
            try:
                message = json.loads(content.decode("utf-8"))
            except ValueError as error:
                self.fault = "content that is no UTF-8 JSON (%s): %r" % (error, content)
                return buffer
            if not isinstance(message, dict) or message.get("jsonrpc") != "2.0":
                self.fault = "content that is no JSON-RPC 2.0 message: %r" % content
                return buffer
            self.messages.put(message)
            buffer = buffer[start + length:]
        return buffer


class Server:
    """The server process and our side of its pipes; TEST's assertions report what goes wrong."""

    def __init__(self, test, program, arguments=()):
        self.test = test
        self.process = subprocess.Popen([program, *arguments], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
        self.output = OutputReader(self.process.stdout)
        self.output.start()
        self.log = bytearray()
        self.log_reader = threading.Thread(target=self.read_log, daemon=True)
        self.log_reader.start()
        self.last_id = 0
        self.notifications = []  # every notification the server has sent so far

    def read_log(self):
        while chunk := os.read(self.process.stderr.fileno(), 65536):
            self.log += chunk

    def explain(self, what):
        self.test.fail("%s; the server's standard error ends with:\n%s"
                       % (what, bytes(self.log[-3000:]).decode("utf-8", "replace")))

    def write(self, data, piece=0, pause=0.0):
        """DATA in one write, or in pieces of PIECE bytes with PAUSE seconds after each."""
        piece = piece or len(data)
        for at in range(0, len(data), piece):
            view = memoryview(data)[at:at + piece]
            while view:
                view = view[os.write(self.process.stdin.fileno(), view):]
            time.sleep(pause)

    def request_message(self, method, params=None):
        self.last_id += 1
        message = {"jsonrpc": "2.0", "id": self.last_id, "method": method}
        if params is not None:
            message["params"] = None if params is NULL else params
        return message

    def request(self, method, params=None):
        message = self.request_message(method, params)
        self.write(framed(encoded(message)))
        return message["id"]

    def notify(self, method, params=None):
        message = {"jsonrpc": "2.0", "method": method}
        if params is not None:
            message["params"] = None if params is NULL else params
        self.write(framed(encoded(message)))

    def close_input(self):
        self.process.stdin.close()

    def next_message(self):
        try:
            message = self.output.messages.get(timeout=WAIT_SECONDS)
        except queue.Empty:
            self.explain("no message from the server within %d s" % WAIT_SECONDS)
        if message is None:
            self.output.messages.put(None)
            if self.output.fault:
                self.explain("standard output holds %s" % self.output.fault)
            self.explain("the server's output ended (status %s)" % self.process.poll())
        return message

    def next_response(self):
        """The next response; notifications on the way are kept."""
        while True:
            message = self.next_message()
            if "method" in message and "id" not in message:
                self.notifications.append(message)
                continue
            self.test.assertNotIn("method", message, "the server sent a request")
            self.test.assertIn("id", message, message)
            self.test.assertEqual(("result" in message) + ("error" in message), 1,
                                  "a response has either a result or an error: %r" % message)
            return message

    def response(self, expected_id):
        response = self.next_response()
        self.test.assertEqual(response["id"], expected_id,
                              "a response to another message came first: %r" % response)
        return response

    def result(self, expected_id):
        response = self.response(expected_id)
        self.test.assertNotIn("error", response)
        return response["result"]

    def error(self, expected_id, code):
        return self.test.assertError(self.response(expected_id), code)

    def notification(self, method):
        """The next notification of METHOD; a response on the way fails."""
        while True:
            message = self.next_message()
            self.test.assertNotIn("id", message, "a message nobody asked for: %r" % message)
            self.notifications.append(message)
            if message["method"] == method:
                return message

    def initialize(self, encodings=None, capabilities=None):
        capabilities = dict(capabilities or {})
        if encodings:
            capabilities["general"] = {"positionEncodings": encodings}
        params = {"processId": os.getpid(), "rootUri": None, "capabilities": capabilities}
        result = self.result(self.request("initialize", params))
        self.notify("initialized", {})
        return result

    def answers(self):
        """Whether the server still answers, after initialize and before shutdown."""
        self.error(self.request("stubwright/noSuchRequest"), METHOD_NOT_FOUND)

    def exit_status(self):
        try:
            return self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            self.explain("the server still runs %d s later" % WAIT_SECONDS)

    def finish(self):
        """Ends the process if the test has not, then holds its whole output to the framing."""
        killed = False
        if self.process.poll() is None:
            self.close_input()
            try:
                self.process.wait(timeout=WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                killed = True
        self.output.join(WAIT_SECONDS)
        self.log_reader.join(WAIT_SECONDS)
        if not self.process.stdin.closed:
            self.close_input()
        self.process.stdout.close()
        self.process.stderr.close()
        if not killed and self.process.returncode < 0:
            self.explain("the server died of signal %d" % -self.process.returncode)
        if self.output.fault:
            self.test.fail("standard output holds %s" % self.output.fault)
        self.test.assertEqual(self.output.rest, b"", "standard output ends inside a message")


class ServerTestCase(unittest.TestCase):
    program = ""  # the server's path, set before the tests run

    def start(self, *arguments):
        server = Server(self, self.program, arguments)
        self.addCleanup(server.finish)
        return server

    def assertError(self, response, code):
        self.assertIn("error", response)
        self.assertEqual(response["error"].get("code"), code, response)
        self.assertIsInstance(response["error"].get("message"), str, response)
        return response
