-- A utility package written in lower case with tabs and comments in odd places.

create or replace package body util_pkg
as
	-- tabs and lower case
	function  now_utc return timestamp is begin return sys_extract_utc(systimestamp); end;
	procedure log_msg(p_msg in varchar2 /* the text */, p_lvl in pls_integer default 1) is
		pragma autonomous_transaction;
	begin
		insert /*+ append */ into app_log(ts, lvl, msg) values (now_utc, p_lvl, p_msg);
		commit;
	end log_msg;
	procedure nested is
	begin
		<<blk>>
		declare
			l_x number := 0;
		begin
			l_x := l_x + 1; -- increment
			if l_x > 0 then goto fin; end if;
			<<fin>>
			null;
		end blk;
	end;
end util_pkg;
/
begin util_pkg.log_msg('x'); end;
/
Begin
  For rec In (Select * From Employees Where Rownum < 3) Loop
    Dbms_Output.Put_Line(rec.Last_Name);
  End Loop;
End;
/
