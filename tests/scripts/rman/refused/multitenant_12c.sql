# Container database commands of later releases, refused by this grammar.
BACKUP PLUGGABLE DATABASE sales_pdb, hr_pdb PLUS ARCHIVELOG;
RECOVER TABLE hr.employees, hr.departments
  UNTIL TIME "to_date('2026-12-01 06:00','yyyy-mm-dd hh24:mi')"
  AUXILIARY DESTINATION '/u05/aux' REMAP TABLE hr.employees:employees_old;
RESTORE PLUGGABLE DATABASE sales_pdb;	RECOVER PLUGGABLE DATABASE sales_pdb;
ALTER PLUGGABLE DATABASE sales_pdb OPEN;
select name, open_mode from v$pdbs;
BACKUP DATABASE ROOT;
REPAIR FAILURE USING ADVISE OPTION 3 NOPROMPT;
