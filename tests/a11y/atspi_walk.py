#!/usr/bin/python3
"""The settings window as a screen reader meets it, through AT-SPI.

Run inside a private session bus (dbus-run-session): starts its own X server
and the accessibility bus, opens the window on a copy of the demo folder,
selects every page, and reads each page's accessible tree the way Orca does
(the labels a control is labelled by, its name, role, value and description).
With --check it asserts what a reader must hear; with --dump it writes the
pages as read. Exits 77 when something it needs is missing.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77

try:
    import gi
    gi.require_version('Atspi', '2.0')
    from gi.repository import Atspi, GLib, Gio
except (ImportError, ValueError) as e:
    print('SKIP: python3-gi with the Atspi typelib (gir1.2-atspi-2.0) is needed: %s' % e)
    sys.exit(SKIP)

MARKUP = re.compile(r'<\s*/?\s*[a-zA-Z][^>]*>|&nbsp;|&amp;|&lt;')

# Roles a Tab stop may have; anything else that takes the focus is a stop
# with nothing to say.
CONTROL_ROLES = {
    'push button', 'toggle button', 'check box', 'radio button', 'combo box', 'spin button', 'text',
    'password text', 'slider', 'table', 'page tab', 'page tab list', 'list', 'tree', 'menu item',
}

# (page, role, row label, what else the reader hears): every row kind of each
# page, read in English. For a menu the name is its current value, as on the
# desktop's own menus; the label comes through the labelled-by relation.
ROWS = [
    ('Display', 'combo box', 'Render resolution', None),
    ('Display', 'spin button', 'Render resolution', None),
    ('Display', 'combo box', 'Texture filtering', None),
    ('Display', 'spin button', 'Frame rate limit', None),
    ('Display', 'combo box', 'Aspect ratio', None),
    ('Display', 'text', 'Aspect ratio', 'width : height'),
    ('Display', 'combo box', 'Graphics API', None),
    ('Audio', 'check box', 'Play music and sound effects', None),
    ('Keyboard', 'push button', 'Face buttons, A', None),
    ('Keyboard', 'push button', 'C-stick, Right', None),
    ('Controller', 'combo box', 'A', 'Face buttons, A'),
    ('Controller', 'combo box', 'Left', 'D-pad, Left'),
    ('Controller', 'slider', 'Stick deadzone', '0.24'),
    ('Controller', 'slider', 'Rumble strength', '100%'),
    ('Game', 'text', 'Game disc', 'Found automatically'),
    ('Game', 'combo box', 'Language', None),
    ('Game', 'table', 'Advanced', None),
]


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=30.0):
    """Polls probe until it returns something true, pumping the main loop."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        try:
            result = probe()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure('timed out waiting for %s' % what)
        time.sleep(0.05)


def states(o):
    return o.get_state_set()


def showing(o):
    return states(o).contains(Atspi.StateType.SHOWING)


def focusable(o):
    return states(o).contains(Atspi.StateType.FOCUSABLE)


def children(o):
    out = []
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is not None:
            out.append(c)
    return out


def labels_of(o):
    names = []
    for r in o.get_relation_set():
        if r.get_relation_type() != Atspi.RelationType.LABELLED_BY:
            continue
        for k in range(r.get_n_targets()):
            t = r.get_target(k)
            if t is not None and t.get_name() and t.get_name() not in names:
                names.append(t.get_name())
    return names


def value_of(o, role):
    if role in ('slider', 'spin button', 'scroll bar', 'progress bar'):
        if 'Value' in o.get_interfaces():
            return '%g' % o.get_current_value()
    if role in ('text', 'password text'):
        if 'Text' in o.get_interfaces():
            return o.get_text(0, o.get_character_count())
    if role in ('check box', 'toggle button'):
        return 'checked' if states(o).contains(Atspi.StateType.CHECKED) else 'not checked'
    if role == 'combo box':
        # Orca reads a labelled menu's value from its text, not its name.
        if 'Text' in o.get_interfaces():
            return o.get_text(0, o.get_character_count())
        return ''

    return ''


class Node:
    """One accessible object as a reader hears it."""

    def __init__(self, o, depth):
        self.obj = o
        self.depth = depth
        self.role = o.get_role_name()
        self.name = o.get_name() or ''
        self.description = o.get_description() or ''
        self.labels = labels_of(o)
        self.value = value_of(o, self.role)
        self.focusable = focusable(o)

    def heard(self):
        # A label the name already says as one of its parts ("Face buttons,
        # A: X") is not said twice.
        said = re.split(r', |: ', self.name)
        parts = [l for l in self.labels if l not in said]
        if self.name:
            parts.append(self.name)
        return ', '.join(parts)

    def line(self):
        text = '%s%s: %s' % ('  ' * self.depth, self.role, self.heard() or '(no name)')
        if self.value and self.value not in self.heard():
            text += ' = %s' % self.value
        if self.description and self.description not in self.heard():
            text += ' [%s]' % self.description.replace('\n', ' / ')
        if self.focusable:
            text += ' (Tab)'
        return text


def walk(o, depth=0, out=None):
    """The showing part of the tree under o, menus' item lists folded."""
    if out is None:
        out = []
    if not showing(o):
        return out
    node = Node(o, depth)
    out.append(node)
    if node.role == 'combo box':
        return out
    for c in children(o):
        walk(c, depth + 1, out)
    return out


def find(o, pred, only_showing=True):
    if only_showing and not showing(o):
        return None
    if pred(o):
        return o
    for c in children(o):
        hit = find(c, pred, only_showing)
        if hit is not None:
            return hit
    return None


def find_all(o, pred, out=None):
    if out is None:
        out = []
    if pred(o):
        out.append(o)
    for c in children(o):
        find_all(c, pred, out)
    return out


def same(a, b):
    """Whether two proxies are one object: the bridge hands out new ones."""
    if a is None or b is None:
        return a is b
    return a == b or (a.get_role_name() == b.get_role_name() and a.get_name() == b.get_name()
                      and a.get_index_in_parent() == b.get_index_in_parent()
                      and a.get_extents(Atspi.CoordType.SCREEN).x == b.get_extents(Atspi.CoordType.SCREEN).x
                      and a.get_extents(Atspi.CoordType.SCREEN).y == b.get_extents(Atspi.CoordType.SCREEN).y)


def bfs(root, pred):
    queue = [root]
    while queue:
        o = queue.pop(0)
        if pred(o):
            return o
        queue.extend(children(o))
    return None


class Session:
    def __init__(self, args):
        self.args = args
        self.procs = []
        self.tmp = tempfile.mkdtemp(prefix='pm-a11y-')
        self.events = []

    def start(self):
        for tool in ('Xvfb', 'xdotool'):
            if not shutil.which(tool):
                print('SKIP: %s is not installed' % tool)
                sys.exit(SKIP)
        launcher = None
        for path in ('/usr/libexec/at-spi-bus-launcher', '/usr/lib/at-spi2-core/at-spi-bus-launcher'):
            if os.access(path, os.X_OK):
                launcher = path
        if not launcher:
            print('SKIP: at-spi-bus-launcher (at-spi2-core) is not installed')
            sys.exit(SKIP)
        if not os.environ.get('DBUS_SESSION_BUS_ADDRESS'):
            print('SKIP: no session bus; run under dbus-run-session')
            sys.exit(SKIP)

        # A display of our own: -displayfd names a free one, so parallel
        # servers never race for a number. Without -noreset the server starts
        # over when the accessibility bus launcher, its first client, leaves,
        # and a window connecting meanwhile fails.
        read, write = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24', '-nolisten', 'tcp',
                                 '-noreset'],
                                pass_fds=(write,), stderr=subprocess.DEVNULL)
        self.procs.append(xvfb)
        os.close(write)
        number = b''
        deadline = time.monotonic() + 30
        while not number.endswith(b'\n'):
            chunk = os.read(read, 16)
            if not chunk or time.monotonic() > deadline:
                raise Failure('Xvfb did not start')
            number += chunk
        os.close(read)
        os.environ['DISPLAY'] = ':' + number.decode().strip()

        self.procs.append(subprocess.Popen([launcher, '--launch-immediately'], stderr=subprocess.DEVNULL))
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def has_bus():
            reply = bus.call_sync('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                  'NameHasOwner', GLib.Variant('(s)', ('org.a11y.Bus',)), None,
                                  Gio.DBusCallFlags.NONE, 5000, None)
            return reply.unpack()[0]
        wait_for('the accessibility bus', has_bus)

        # The game folder is the folder of the running tool: a copy, so that
        # nothing is written beside the build.
        game = os.path.join(self.tmp, 'game')
        shutil.copytree(self.args.demo, game, symlinks=True)
        exe = os.path.join(game, os.path.basename(self.args.exe))
        shutil.copy2(self.args.exe, exe)
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_ACCESSIBILITY='1', QT_QPA_PLATFORM='xcb',
                   LC_ALL='C.UTF-8', HOME=self.tmp, XDG_CONFIG_HOME=os.path.join(self.tmp, 'config'),
                   XDG_DATA_HOME=os.path.join(self.tmp, 'data'))
        env.pop('LANGUAGE', None)
        cmd = [exe, os.path.join(game, 'pellmell.ini')]
        if self.args.lang:
            cmd += ['--lang', self.args.lang]
        self.log = open(os.path.join(self.tmp, 'window.log'), 'w+')
        self.app = subprocess.Popen(cmd, env=env, stdout=self.log, stderr=subprocess.STDOUT)
        self.procs.append(self.app)

        def the_app():
            if self.app.poll() is not None:
                self.log.seek(0)
                raise Failure('the window exited with %s:\n%s' % (self.app.returncode, self.log.read()[-2000:]))
            desktop = Atspi.get_desktop(0)
            for a in children(desktop):
                if a.get_process_id() == self.app.pid:
                    frame = find(a, lambda o: o.get_role_name() == 'frame')
                    if frame is not None and find(frame, lambda o: o.get_role_name() == 'page tab list'):
                        return frame
            return None
        self.frame = wait_for('the window on the accessibility bus', the_app)

        ids = wait_for('the window on the X server', lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--pid', str(self.app.pid)],
            capture_output=True, text=True).stdout.split())
        subprocess.run(['xdotool', 'windowfocus', '--sync', ids[-1]], check=False, timeout=30)

        # The name as it is when the event comes, not when it is looked at.
        self.listener = Atspi.EventListener.new(lambda e: self.events.append(
            (e.type, e.source, e.source.get_name() if e.type.endswith('accessible-name') else None)))
        for kind in ('object:property-change:accessible-name', 'object:state-changed:focused'):
            self.listener.register(kind)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def select(self, path):
        """Selects a page by the indexes of its tabs, outermost first; returns
        its tab and the page."""
        container = self.frame
        tab = None
        for index in path:
            tabs = wait_for('a tab list', lambda: bfs(container, lambda o: o.get_role_name() == 'page tab list'
                                                      and showing(o)))
            tab = children(tabs)[index]
            tab.do_action(0)
            pane = next(c for c in children(tabs.get_parent()) if c.get_role_name() == 'layered pane')
            container = wait_for('the page of the tab %s' % tab.get_name(),
                                 lambda: (lambda p: p if showing(p) else None)(children(pane)[index]))
        return tab, container

    def expand(self, page):
        """Opens the Game page's Advanced box, which starts closed."""
        # Qt presents the switch that opens it as a check box, the page's last.
        toggle = [n.obj for n in walk(page) if n.role == 'check box'][-1]
        toggle.do_action(0)
        wait_for('the Advanced table', lambda: find(page, lambda o: o.get_role_name() == 'table'))

    def focused(self):
        for kind, source, _ in reversed(self.events):
            if kind == 'object:state-changed:focused' and states(source).contains(Atspi.StateType.FOCUSED):
                return source
        return None

    def key(self, name):
        subprocess.run(['xdotool', 'key', '--clearmodifiers', name], check=True, timeout=30)

    def tab_walk(self, tab, limit=120):
        """The focus stops Tab visits from the page's tab to the next tab bar."""
        self.events.clear()
        # The current tab always says it has the focus; its bar says so only
        # when it has, and takes it when asked (a tab does not).
        bar = tab.get_parent()
        bar.grab_focus()
        wait_for('the focus on the tab %s' % tab.get_name(),
                 lambda: states(bar).contains(Atspi.StateType.FOCUSED) or None)
        stops = []
        previous = tab
        for _ in range(limit):
            self.events.clear()
            self.key('Tab')
            now = wait_for('the focus to move from %s' % previous.get_name(),
                           lambda: (lambda f: f if f is not None and not same(f, previous) else None)(self.focused()), 10)
            # Back at a tab bar: the page and the window's buttons are done.
            if now.get_role_name() in ('page tab', 'page tab list'):
                return stops
            stops.append(Node(now, 0))
            previous = now
        raise Failure('Tab never came back to the tab %s: %s' % (tab.get_name(), ' | '.join(s.heard() for s in stops[:60])))


PAGES = [((0,), 'Display'), ((1,), 'Audio'), ((2, 0), 'Keyboard'), ((2, 1), 'Controller'), ((3,), 'Game')]


def check_page(name, nodes, problems):
    for n in nodes:
        for text in (n.name, n.description, n.value, *n.labels):
            if MARKUP.search(text or ''):
                problems.append('%s: markup in %r (%s)' % (name, text, n.role))
        if n.focusable and n.role not in CONTROL_ROLES and n.role not in ('list item', 'table cell'):
            problems.append('%s: a %s that takes the focus' % (name, n.role))
        if n.focusable and n.role in CONTROL_ROLES and n.role != 'list' and not n.heard():
            problems.append('%s: a %s with no name' % (name, n.role))


def check_rows(page, nodes, problems):
    for row_page, role, label, more in ROWS:
        if row_page != page:
            continue
        hits = [n for n in nodes if n.role == role and label in n.heard()
                and (more is None or more in n.description or more in n.heard())]
        if not hits:
            problems.append('%s: no %s heard as %r%s' % (page, role, label, ' with %r' % more if more else ''))
            continue
        n = hits[0]
        if role == 'combo box' and (label not in n.labels or not n.value or n.value != n.name):
            problems.append('%s: menu %r labelled %r, named %r, with the value %r' % (page, label, n.labels, n.name,
                                                                                    n.value))
        if role in ('spin button', 'slider', 'text', 'table') and not n.name.startswith(label):
            problems.append('%s: %s named %r, not after its row %r' % (page, role, n.name, label))
        if role == 'slider' and not n.description:
            problems.append('%s: slider %r does not say its value' % (page, label))


def check_key_capture(session, page_nodes, problems):
    button = next((n.obj for n in page_nodes if n.role == 'push button'
                   and n.name.startswith('Face buttons, A: ')), None)
    if button is None:
        problems.append('Keyboard: no key button named "Face buttons, A: <key>"')
        return
    before = button.get_name()
    session.events.clear()
    button.do_action(0)
    wait_for('the key button to say it waits',
             lambda: button.get_name() == 'Face buttons, A: press a key…' or None)
    # A key other than the one bound, so the name must change.
    key, shown = ('p', 'P') if not before.endswith(': P') else ('o', 'O')
    session.key(key)
    wait_for('the key button to name %s' % shown,
             lambda: button.get_name() == 'Face buttons, A: %s' % shown or None)
    names = [data for kind, source, data in session.events
             if kind == 'object:property-change:accessible-name' and same(source, button)]
    if 'Face buttons, A: press a key…' not in names or 'Face buttons, A: %s' % shown not in names:
        problems.append('Keyboard: the name changes were not announced: %r' % names)


def check_verify_result(session, page, problems):
    """Verify, from the keyboard: the result box is a dialog whose text, the
    hashes included, a reader reads and can come back to."""
    field = next(n.obj for n in walk(page) if n.role == 'text')
    field.set_text_contents(os.path.join(session.tmp, 'game', 'Pellmell-Derby-demo.iso'))
    verify = wait_for('the Verify button', lambda: next(
        (n.obj for n in walk(page) if n.role == 'push button' and n.name == 'Verify…'), None))
    verify.grab_focus()
    wait_for('the focus on Verify', lambda: states(verify).contains(Atspi.StateType.FOCUSED) or None)
    session.key('space')

    def result():
        for window in children(session.frame.get_parent()):
            if same(window, session.frame):
                continue
            nodes = walk(window)
            if any('CRC32:' in n.name for n in nodes):
                return window, nodes
        return None
    window, nodes = wait_for('the Verify result', result, 60)
    if window.get_role_name() not in ('alert', 'dialog'):
        problems.append('Game: the Verify result is a %s, not a dialog' % window.get_role_name())
    text = next(n for n in nodes if 'CRC32:' in n.name)
    # Qt's labels have no text interface: the name is what is read, and
    # the focus can go back to it.
    if not text.focusable:
        problems.append('Game: the Tab key cannot reach the text of the Verify result')
    if not re.search(r'MD5:\s+[0-9a-f]{32}', text.name) or MARKUP.search(text.name):
        problems.append('Game: the Verify result reads %r' % text.name)
    session.key('Return')
    wait_for('the Verify result to close', lambda: not showing(window) or None)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--exe', required=True)
    parser.add_argument('--demo', required=True)
    parser.add_argument('--lang', default='')
    parser.add_argument('--dump', default='')
    parser.add_argument('--check', action='store_true')
    args = parser.parse_args()

    session = Session(args)
    problems = []
    out = []
    try:
        session.start()
        for path, english in PAGES:
            tab, page = session.select(path)
            title = tab.get_name()
            if english == 'Game':
                session.expand(page)
            nodes = walk(page)
            out.append('== %s ==' % title)
            out.extend(n.line() for n in nodes)
            stops = session.tab_walk(tab)
            out.append('-- Tab order --')
            out.extend('%d. %s' % (i + 1, s.line().strip()) for i, s in enumerate(stops))
            out.append('')
            check_page(title, nodes, problems)
            for s in stops:
                if s.role not in CONTROL_ROLES:
                    problems.append('%s: Tab stops on a %s %r' % (title, s.role, s.heard()))
                elif not s.heard():
                    problems.append('%s: Tab stops on a %s with no name' % (title, s.role))
            if args.check and not args.lang:
                check_rows(english, nodes, problems)
                if english == 'Keyboard':
                    check_key_capture(session, nodes, problems)
                if english == 'Game':
                    check_verify_result(session, page, problems)
    except Failure as e:
        problems.append(str(e))
    finally:
        session.stop()

    if args.dump:
        with open(args.dump, 'w', encoding='utf-8') as f:
            f.write('\n'.join(out) + '\n')
    if problems:
        print('FAIL:\n  ' + '\n  '.join(problems))
        return 1
    print('PASS: %d pages read%s' % (len(PAGES), ' and checked' if args.check else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
