"""Presses a button of Stubwright through its accessibility action, as a screen reader does, with no
input event behind it, and prints the texts of the program's alerts a moment later, one a line.
usage: python3 press_button.py BUTTON_NAME"""
import sys
import time

import pyatspi


def find_all(node, test, found):
    if node is None:
        return found
    if test(node):
        found.append(node)
    for i in range(node.childCount):
        find_all(node.getChildAtIndex(i), test, found)
    return found


def application():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Stubwright" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("Stubwright did not appear on the AT-SPI desktop within 10 s")


app = application()
buttons = find_all(app, lambda n: n.getRoleName() == "push button" and n.name == sys.argv[1], [])
if len(buttons) != 1:
    sys.exit("found %d buttons named %s" % (len(buttons), sys.argv[1]))
buttons[0].queryAction().doAction(0)
deadline = time.monotonic() + 1.5
alerts = []
while time.monotonic() < deadline and not alerts:
    time.sleep(0.1)
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    alerts = [w for w in windows if w is not None and w.getRoleName() == "alert"]
for alert in alerts:
    for label in find_all(alert, lambda n: n.getRoleName() == "label", []):
        print(label.name)
