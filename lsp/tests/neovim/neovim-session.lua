-- A user's session in Neovim's built-in LSP client against stubwright-lsp: open a unit, read the
-- hints, take the quick fixes and the source action, edit, and stop the server. Run headless by
-- run-neovim-session, which passes the paths in the environment. Writes a transcript of what the
-- client saw; leaves Neovim with status 1 and a message at the first thing that goes wrong.

local server = os.getenv('STUBWRIGHT_LSP')
local fpc = os.getenv('STUBWRIGHT_FPC')
local fixtures = os.getenv('STUBWRIGHT_FIXTURES')
local work = os.getenv('STUBWRIGHT_WORK')
local transcript_path = os.getenv('STUBWRIGHT_TRANSCRIPT')

local timeout_ms = 10000
local transcript = {}

local function say(format, ...)
  table.insert(transcript, string.format(format, ...))
end

local function read_file(path)
  local file = assert(io.open(path, 'rb'))
  local text = file:read('*a')
  file:close()
  return text
end

local function write_file(path, text)
  local file = assert(io.open(path, 'wb'))
  file:write(text)
  file:close()
end

local function lines_of(text)
  return vim.split(text:gsub('\n$', ''), '\n', true)
end

local function wait_for(what, condition)
  if not vim.wait(timeout_ms, condition, 10) then
    error(string.format('no %s within %d s', what, timeout_ms / 1000), 0)
  end
end

local function check(condition, format, ...)
  if not condition then
    error(string.format(format, ...), 0)
  end
end

local buffer
local client_id
local exit_status
local server_info = {}
local published = {} -- the last diagnostics the server sent, as it sent them

local function buffer_lines()
  return vim.api.nvim_buf_get_lines(buffer, 0, -1, false)
end

local function buffer_text()
  return table.concat(buffer_lines(), '\n') .. '\n'
end

local function show_range(range)
  return string.format('%d:%d-%d:%d', range.start.line, range.start.character,
    range['end'].line, range['end'].character)
end

-- The hints Neovim holds for the buffer, checked against the expected { message, line } pairs
-- (lines from 0): each from stubwright, a hint, and covering the method's name in the buffer.
local function expect_diagnostics(label, expected)
  local wanted = {}
  for _, entry in ipairs(expected) do
    table.insert(wanted, entry[1])
  end
  table.sort(wanted)
  local function messages()
    local found = {}
    for _, diagnostic in ipairs(vim.diagnostic.get(buffer)) do
      table.insert(found, diagnostic.message)
    end
    table.sort(found)
    return found
  end
  local ok = vim.wait(timeout_ms, function()
    return vim.deep_equal(messages(), wanted)
  end, 10)
  check(ok, '%s: expected the diagnostics {%s}, Neovim holds {%s}', label,
    table.concat(wanted, ', '), table.concat(messages(), ', '))

  local lines = buffer_lines()
  local by_message = {}
  for _, diagnostic in ipairs(vim.diagnostic.get(buffer)) do
    by_message[diagnostic.message] = diagnostic
  end
  local sent = {}
  for _, diagnostic in ipairs(published.diagnostics or {}) do
    sent[diagnostic.message] = diagnostic
  end
  say('%s: %d diagnostic(s)', label, #expected)
  for _, entry in ipairs(expected) do
    local message, line = entry[1], entry[2]
    local diagnostic = by_message[message]
    local name = message:match('([%w_]+)$')
    local text = (lines[diagnostic.lnum + 1] or ''):sub(diagnostic.col + 1, diagnostic.end_col)
    check(diagnostic.source == 'stubwright', '%s: source %s, not stubwright', message,
      tostring(diagnostic.source))
    check(diagnostic.severity == vim.diagnostic.severity.HINT, '%s: severity %s, not a hint',
      message, tostring(diagnostic.severity))
    check(diagnostic.lnum == line and diagnostic.end_lnum == line,
      '%s: on lines %d to %d, expected line %d', message, diagnostic.lnum, diagnostic.end_lnum, line)
    check(text == name, '%s: the range covers "%s" in "%s", not the name %s', message, text,
      lines[line + 1], name)
    say('  "%s" %s, %s, server range %s, covers "%s" on line %d', message, diagnostic.source,
      'Hint', sent[message] and show_range(sent[message].range) or '?', text, line + 1)
  end
end

-- Puts the cursor on the first character of name on line (from 0), asks for the code actions
-- as :lua vim.lsp.buf.code_action() does (of the kinds in only, when given), and picks title from
-- the list Neovim offers.
local function take_action(line, name, title, expected_titles, only)
  local text = buffer_lines()[line + 1]
  local column = text:find(name .. '%f[^%w_]')
  check(column, 'no %s on line %d', name, line + 1)
  vim.api.nvim_win_set_cursor(0, { line + 1, column - 1 })
  local utf16_column = select(2, vim.str_utfindex(text, column - 1))

  local offered
  local taken
  -- What Neovim applies: the action's own edit, or the one it asked codeAction/resolve for.
  local applied
  local apply = vim.lsp.util.apply_workspace_edit
  vim.lsp.util.apply_workspace_edit = function(edit, ...)
    applied = edit
    return apply(edit, ...)
  end
  vim.ui.select = function(items, options, on_choice)
    offered = {}
    local choice
    for _, item in ipairs(items) do
      local item_title = options.format_item(item)
      table.insert(offered, item_title)
      if item_title == title then
        choice = item
      end
    end
    taken = choice and choice[2] or false
    on_choice(choice)
  end
  vim.lsp.buf.code_action({ only = only })
  wait_for('code actions for the cursor on ' .. name, function()
    return taken ~= nil
  end)

  say('cursor on %s (line %d, byte column %d, UTF-16 character %d)%s: offered "%s"', name,
    line + 1, column - 1, utf16_column, only and (', only ' .. table.concat(only, ', ')) or '',
    table.concat(offered, '", "'))
  check(taken, 'with the cursor on %s, "%s" is not among the actions "%s"', name, title,
    table.concat(offered, '", "'))
  if expected_titles then
    local sorted_offered = vim.deepcopy(offered)
    table.sort(sorted_offered)
    table.sort(expected_titles)
    check(vim.deep_equal(sorted_offered, expected_titles), 'offered "%s", expected "%s"',
      table.concat(offered, '", "'), table.concat(expected_titles, '", "'))
  end
  wait_for('the edit of "' .. title .. '"', function()
    return applied ~= nil
  end)
  vim.lsp.util.apply_workspace_edit = apply
  local edits = applied.changes and applied.changes[vim.uri_from_bufnr(buffer)]
  check(edits and #edits > 0, '"%s" carries no edit of the unit', title)
  for _, edit in ipairs(edits) do
    local range = edit.range
    check(vim.deep_equal(range.start, range['end']) and range.start.character == 0
      and edit.newText:sub(-1) == '\n',
      '"%s": the edit at %s is not an insertion of whole lines', title, show_range(range))
  end
  say('applied "%s" (kind %s%s%s): %d edit(s), each inserting whole lines', title,
    tostring(taken.kind), taken.isPreferred and ', preferred' or '',
    taken.edit and '' or ', resolved', #edits)
  return taken
end

-- The lines the last action added, as (from, count) pairs in the new text; fails unless the
-- change from before to the buffer inserted whole lines and touched none.
local function inserted_lines(before)
  local after = buffer_text()
  local hunks = vim.diff(before, after, { result_type = 'indices' })
  for _, hunk in ipairs(hunks) do
    check(hunk[2] == 0, 'the action changed or removed %d line(s) from line %d', hunk[2], hunk[1])
    say('  inserted %d line(s) after line %d', hunk[4], hunk[1])
  end
  return hunks
end

local function expect_buffer(expected_file)
  local expected = read_file(fixtures .. '/' .. expected_file)
  local actual = buffer_text()
  if actual ~= expected then
    local difference = vim.diff(expected, actual, { ctxlen = 2 })
    error(string.format('the buffer differs from %s:\n%s', expected_file, difference), 0)
  end
  say('  the buffer equals %s', expected_file)
end

local function restore(original)
  vim.api.nvim_buf_set_lines(buffer, 0, -1, false, lines_of(original))
  say('restored the unit')
end

local function session()
  say('Neovim\'s LSP client against stubwright-lsp. Server ranges are line:character from 0,')
  say('characters in UTF-16 units; lines in the text are counted from 1.')
  local original = read_file(fixtures .. '/Shapes.pas')
  local unit_path = work .. '/Shapes.pas'
  write_file(unit_path, original)

  vim.cmd('edit ' .. vim.fn.fnameescape(unit_path))
  buffer = vim.api.nvim_get_current_buf()
  vim.bo[buffer].filetype = 'pascal'

  local default_handler = vim.lsp.handlers['textDocument/publishDiagnostics']
  client_id = vim.lsp.start_client({
    name = 'stubwright',
    cmd = { server },
    root_dir = work,
    handlers = {
      ['textDocument/publishDiagnostics'] = function(err, result, context, config)
        if result and result.uri == vim.uri_from_bufnr(buffer) then
          published = result
        end
        return default_handler(err, result, context, config)
      end,
    },
    on_init = function(_, result)
      server_info = result.serverInfo or {}
    end,
    on_exit = function(code)
      exit_status = code
    end,
  })
  check(client_id, 'Neovim could not start %s', server)
  check(vim.lsp.buf_attach_client(buffer, client_id), 'Neovim could not attach the client')
  local client = vim.lsp.get_client_by_id(client_id)
  wait_for('reply to initialize', function()
    return client.initialized or exit_status ~= nil
  end)
  check(exit_status == nil, 'the server ended with status %s while starting', tostring(exit_status))
  local version = vim.version()
  say('started %s %s: positionEncoding %s; Neovim %d.%d.%d counts in %s',
    tostring(server_info.name), tostring(server_info.version),
    tostring(client.server_capabilities.positionEncoding), version.major, version.minor,
    version.patch, client.offset_encoding)
  check(client.server_capabilities.positionEncoding == 'utf-16',
    'positionEncoding %s for a client that offers no other: Neovim counts in UTF-16',
    tostring(client.server_capabilities.positionEncoding))
  say('opened Shapes.pas (%d lines)', #buffer_lines())

  local missing = {
    { 'No body for TMain.Sum', 11 },
    { 'No body for TMain.Scale', 13 },
    { 'No body for Twice', 17 },
  }
  expect_diagnostics('on opening', missing)

  -- One method's quick fix from its name.
  local in_class = function(method)
    return { 'Create body of TMain.' .. method, 'Create missing bodies of TMain',
      'Create all missing bodies' }
  end
  local action = take_action(11, 'Sum', 'Create body of TMain.Sum', in_class('Sum'))
  check(action.kind == 'quickfix' and action.isPreferred == true,
    'the fix for Sum has kind %s, isPreferred %s', tostring(action.kind),
    tostring(action.isPreferred))
  local fixed = action.diagnostics or {}
  check(#fixed == 1 and fixed[1].message == 'No body for TMain.Sum',
    'the fix for Sum names %d diagnostic(s), not the one of Sum', #fixed)
  inserted_lines(original)
  expect_buffer('Shapes-with-Sum.pas')
  expect_diagnostics('after the fix', { missing[2], missing[3] })
  restore(original)
  expect_diagnostics('after restoring', missing)

  -- The name after a comment with letters of two and four bytes, one of them a surrogate pair in
  -- UTF-16: the client's columns differ from the bytes and from the code points.
  take_action(13, 'Scale', 'Create body of TMain.Scale', in_class('Scale'))
  inserted_lines(original)
  expect_buffer('Shapes-with-Scale.pas')
  expect_diagnostics('after the fix', { missing[1], missing[3] })
  restore(original)
  expect_diagnostics('after restoring', missing)

  -- The whole unit, asked for as a source action from inside the class, then compiled as saved.
  take_action(11, 'Sum', 'Create all missing bodies', { 'Create all missing bodies' }, { 'source' })
  local hunks = inserted_lines(original)
  check(#hunks > 0, 'the source action added nothing')
  expect_diagnostics('after the source action', {})
  vim.cmd('silent write')
  local output = work .. '/fpc-output'
  vim.fn.mkdir(output, 'p')
  local compiled = vim.fn.system({ fpc, '-Mobjfpc', '-FE' .. output, '-FU' .. output, unit_path })
  check(vim.v.shell_error == 0, 'fpc failed on the saved unit (status %d):\n%s\n%s', vim.v.shell_error,
    compiled, buffer_text())
  say('saved; fpc -Mobjfpc Shapes.pas: status 0, "%s"',
    compiled:match('(%d+ lines compiled[^\n]*)') or '?')

  -- From the declaration to its body and back, as a mapping of vim.lsp.buf.definition() does.
  local function jump_from(line, name)
    local text = buffer_lines()[line + 1]
    local column = text:find(name .. '%f[^%w_]')
    check(column, 'no %s on line %d', name, line + 1)
    vim.api.nvim_win_set_cursor(0, { line + 1, column - 1 })
    vim.lsp.buf.definition()
    wait_for('the jump from ' .. name .. ' on line ' .. (line + 1), function()
      return vim.api.nvim_win_get_cursor(0)[1] ~= line + 1
    end)
    local cursor = vim.api.nvim_win_get_cursor(0)
    local landed = buffer_lines()[cursor[1]]
    say('definition from %s on line %d: line %d, byte column %d, "%s"', name, line + 1, cursor[1],
      cursor[2], landed)
    return cursor, landed
  end
  local cursor, landed = jump_from(11, 'Sum')
  check(landed:find('^function TMain%.Sum%(') and cursor[2] == #'function TMain.',
    'the jump from Sum\'s declaration landed on line %d, column %d: "%s"', cursor[1], cursor[2],
    landed)
  cursor, landed = jump_from(cursor[1] - 1, 'Sum')
  check(cursor[1] == 12 and landed:sub(cursor[2] + 1, cursor[2] + 3) == 'Sum',
    'the jump back from Sum\'s body landed on line %d, column %d', cursor[1], cursor[2])

  -- A declaration typed into the class.
  vim.api.nvim_buf_set_lines(buffer, 13, 13, false, { '    procedure Reset;' })
  say('inserted "    procedure Reset;" as line 14')
  expect_diagnostics('after the edit', { { 'No body for TMain.Reset', 13 } })

  vim.lsp.stop_client(client_id)
  wait_for('end of the server', function()
    return exit_status ~= nil
  end)
  check(exit_status == 0, 'the server ended with status %d after shutdown and exit', exit_status)
  say('stopped the client: the server ended with status 0')
end

local ok, failure = xpcall(session, function(message)
  if type(message) == 'string' and not message:find('\n') and message:find('^[^:]+:%d+:') then
    return debug.traceback(message, 2)
  end
  return message
end)
if ok then
  say('PASS')
else
  say('FAIL: %s', tostring(failure))
end
write_file(transcript_path, table.concat(transcript, '\n') .. '\n')
if not ok then
  io.stderr:write(tostring(failure) .. '\n')
  vim.cmd('cquit 1')
end
vim.cmd('qall!')
