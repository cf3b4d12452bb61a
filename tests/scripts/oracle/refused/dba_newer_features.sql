-- DBA maintenance run: statements of newer releases that the grammar does not know
set serveroutput on
prompt Recompiling external libraries

ALTER LIBRARY hr.my_ext_lib COMPILE;
ALTER LIBRARY hr.my_ext_lib COMPILE DEBUG REUSE SETTINGS;
   ALTER LIBRARY hr.billing_ext COMPILE;
ALTER	LIBRARY	hr.tabbed_lib	COMPILE;

/* keystore */ ADMINISTER KEY MANAGEMENT SET KEYSTORE OPEN IDENTIFIED BY "wallet_pw" CONTAINER = ALL;
ALTER PLUGGABLE DATABASE pdb1 OPEN READ WRITE;
ALTER DATABASE DICTIONARY ENCRYPT CREDENTIALS;

-- lockdown profiles
CREATE LOCKDOWN PROFILE hr_prof;
ALTER LOCKDOWN PROFILE hr_prof
   DISABLE STATEMENT = ('ALTER SYSTEM');
ALTER AUDIT POLICY hr_pol ADD ACTIONS SELECT ON hr.employees; -- audit reads

CREATE ANALYTIC VIEW sales_av USING sales_fact DIMENSION BY (time_attr_dim KEY month_id REFERENCES month_id HIERARCHIES (time_hier DEFAULT)) MEASURES (amount_sold FACT amount_sold, quantity_sold FACT quantity_sold) DEFAULT MEASURE amount_sold;
CREATE INMEMORY JOIN GROUP hr.jg (hr.employees(department_id), hr.departments(department_id));
ALTER TABLE hr.employees
  MODIFY PARTITION p1
    INMEMORY PRIORITY HIGH MEMCOMPRESS FOR QUERY LOW;
CREATE PROPERTY GRAPH hr_graph VERTEX TABLES (hr.employees KEY (employee_id)); ALTER LIBRARY hr.after_graph COMPILE;
